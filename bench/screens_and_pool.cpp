/*
 * Times two reuse paths, showing and hiding a popup and handing out and returning pooled objects,
 * each once through its manager and once directly on the game objects. The manager cases register
 * a template under a path and fill a table that ties a name to that path, then drive the manager
 * by the name's enum. The raw cases build the objects up front and only toggle and place them in
 * the loop. Each case builds its objects before timing starts and ends with an application reset,
 * so the next one does not inherit them.
 */
#include <benchmark/benchmark.h>

#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace engine;
using namespace GameTool;

namespace {
void Quiet() {
    Log::SetEcho(false);
    Application::Reset();
}

// Push and pop of a popup that the screen manager keeps hidden for reuse.
void BM_PushPopReusedPopup(benchmark::State& state) {
    Quiet();
    Templates::Register("Bench/Popup", [](Transform* parent) {
        auto go = GameObject::CreateUI("Popup", parent);
        go->AddComponent<BaseUI>();
        for (int i = 0; i < 8; ++i) GameObject::CreateUI("Part" + std::to_string(i), go->GetTransform());
        return go;
    });
    auto root = GameObject::CreateUI("Canvas");
    // The root stays inactive until the table is filled and both components are attached, so
    // activation finds the popup's entry in place.
    root->SetActive(false);
    // The path must equal the one registered above, since it is the only link between the popup's
    // name and its template.
    root->AddComponent<CanvasPrefManager>()->Serializers.Serializers = {{"SettingPopup", {eUIType::Popup, "Bench/Popup"}}};
    auto canvas = root->AddComponent<CanvasManager>();
    root->SetActive(true);
    for (auto _ : state) {
        auto ui = canvas->Push(eUIName::SettingPopup);
        canvas->Pop(ui.Get());
    }
    Application::Reset();
}
BENCHMARK(BM_PushPopReusedPopup);

// The same show and hide by hand: activate, move to the top of the layer, Init, deactivate.
void BM_RawPushPopReusedPopup(benchmark::State& state) {
    Quiet();
    auto layer = GameObject::CreateUI("Popup");
    auto go = GameObject::CreateUI("Popup", layer->GetTransform());
    auto ui = go->AddComponent<BaseUI>();
    for (int i = 0; i < 8; ++i) GameObject::CreateUI("Part" + std::to_string(i), go->GetTransform());
    // Starts hidden, the same state every pass of the loop leaves behind.
    go->SetActive(false);
    for (auto _ : state) {
        go->GetTransform()->SetAsLastSibling();
        go->SetActive(true);
        ui->Init({});
        go->SetActive(false);
    }
    Application::Reset();
}
BENCHMARK(BM_RawPushPopReusedPopup);

// 1,000 takes from the pool followed by 1,000 returns.
void BM_PoolTakesAndReturns(benchmark::State& state) {
    Quiet();
    Templates::Register("Bench/Fx", [](Transform* parent) {
        auto go = GameObject::Create("Fx", parent);
        go->AddComponent<BasePooling>();
        return go;
    });
    auto go = GameObject::Create("Pool");
    go->SetActive(false);
    auto pool = go->AddComponent<PoolingManager>();
    pool->Serialpizers.Serializers = {{"CoinItemIngame", {"Bench/Fx"}}};
    go->SetActive(true);
    std::vector<Ref<BasePooling>> taken;
    // Room for a full batch up front; clear() keeps the capacity, so the timed pushes never
    // reallocate.
    taken.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) taken.push_back(pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {float(i), 0, 0}));
        for (auto& t : taken) t->Disable();
        taken.clear();
    }
    // One item is a take plus its return, so 3 iterations count as 3,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
    Application::Reset();
}
BENCHMARK(BM_PoolTakesAndReturns);

// The same hand-outs from a plain free list of the same objects: take, place, activate, Init;
// then deactivate and put back.
void BM_RawPoolTakesAndReturns(benchmark::State& state) {
    Quiet();
    std::vector<Ref<BasePooling>> free;
    // The list must hold at least as many objects as one pass takes, because back() on an empty
    // vector is undefined.
    for (int i = 0; i < 1000; ++i) {
        auto go = GameObject::Create("Fx");
        free.push_back(go->AddComponent<BasePooling>());
        go->SetActive(false);
    }
    std::vector<Ref<BasePooling>> taken;
    taken.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            Ref<BasePooling> item = free.back();
            free.pop_back();
            item->GetTransform()->SetPosition({float(i), 0, 0});
            item->GetTransform()->SetLocalScale({1, 1, 1});
            item->GetGameObject()->SetActive(true);
            item->Init({});
            taken.push_back(item);
        }
        for (auto& t : taken) {
            t->GetGameObject()->SetActive(false);
            // Every object goes back before the next pass, restoring the list to 1,000 within its
            // existing capacity. Taking from the back reverses the order each time: object 999
            // leaves first in one pass and object 0 in the next.
            free.push_back(t);
        }
        taken.clear();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Application::Reset();
}
BENCHMARK(BM_RawPoolTakesAndReturns);
}  // namespace
