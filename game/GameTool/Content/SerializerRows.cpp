/*
 * Opens the file once and keeps its rows; a failed open leaves none.
 */
#include "GameTool/Content/SerializerRows.h"

namespace GameTool {

SerializerRows::SerializerRows(const std::string& contentPath) : reader_(contentPath) {
    if (reader_.Open()) rows_ = reader_.Root().Rows("Serializers");
}

}  // namespace GameTool
