#include "backend/cloud/CloudServer.h"

#include "backend/auth/VexloAuthRequestExtensions.h"
#include "backend/http/VexloWebClient.h"
#include "backend/json/JsonSettings.h"
#include "base/Log.h"

namespace gorath {
namespace {

struct MetaData {
    static void Describe(Fields<MetaData>& fields) {
        fields.Add("SourceDescription", &MetaData::SourceDescription);
        fields.Add("SourceInstallationId", &MetaData::SourceInstallationId);
        fields.Add("DataVersion", &MetaData::DataVersion);
    }

    std::optional<std::string> SourceDescription;
    std::optional<std::string> SourceInstallationId;
    int DataVersion = 0;
};

struct RequestItem {
    static void Describe(Fields<RequestItem>& fields) {
        fields.Add("Name", &RequestItem::Name);
        fields.Add("Revision", &RequestItem::Revision);
        fields.Add("LastModifiedUtc", &RequestItem::LastModifiedUtc);
        fields.Add("MetaData", &RequestItem::metaData);
        fields.Add("Data", &RequestItem::Data);
    }

    std::string Name;
    std::optional<std::string> Revision;
    std::optional<DateTime> LastModifiedUtc;
    std::optional<MetaData> metaData;
    std::optional<Bytes> Data;
};

struct RequestObject {
    static void Describe(Fields<RequestObject>& fields) {
        fields.Add("Items", &RequestObject::Items);
    }

    std::vector<RequestItem> Items;
};

struct ResponseObject {
    static void Describe(Fields<ResponseObject>& fields) {
        fields.Add("Result", &ResponseObject::Result);
        fields.Add("Items", &ResponseObject::Items);
    }

    CloudServerResult Result = CloudServerResult::OK;
    std::optional<std::vector<RequestItem>> Items;
};

constexpr std::string_view API_GET_GET_FILE_DESCRIPTIONS = "api/v1/cloudsave/getfiledescriptions";
constexpr std::string_view API_POST_GET_UPDATED_FILES = "api/v1/cloudsave/getupdatedfiles";
constexpr std::string_view API_POST_COMMIT_FILES = "api/v1/cloudsave/commitfiles";

struct Operation {
    std::string_view method;
    std::string_view path;
    std::string_view failureText;
    std::string_view parseErrorText;
};

constexpr Operation listing{"GET", API_GET_GET_FILE_DESCRIPTIONS,
                            "ListItems: Request failed: ", "ListItems: error parsing response"};
constexpr Operation updating{"POST", API_POST_GET_UPDATED_FILES, "UpdateItems: request failed: ",
                             "UpdateItems: error parsing response"};
constexpr Operation committing{"POST", API_POST_COMMIT_FILES, "CommitItems: request failed: ",
                               "CommitItems: error parsing response"};

CloudItems ToItems(const std::vector<RequestItem>& received) {
    CloudItems items;
    for (const RequestItem& wire : received) {
        const MetaData source = wire.metaData.value_or(MetaData());
        ICloudItem& item = items.emplace_back(ICloudItem{wire.Name, wire.Revision});
        item.timestamp = wire.LastModifiedUtc.value_or(item.timestamp);
        item.sourceDescription = source.SourceDescription;
        item.sourceInstallationId = source.SourceInstallationId;
        item.dataVersion = source.DataVersion;
        item._getBytesFunction = [data = wire.Data](const std::string&) { return data; };
    }
    return items;
}

void Answer(const Operation& operation, const Request& request,
            const CloudServerCompleteHandler& handler) {
    const auto reply = JsonHTTPExtensions::TryParseJson<ResponseObject>(request.response().get());
    if (request.isSuccessful() && reply) {
        return handler(reply->Items ? std::optional(ToItems(*reply->Items)) : std::nullopt,
                       reply->Result);
    }
    Log::Error(request.isSuccessful() ? Format("[CloudServer] {0}", operation.parseErrorText)
                                      : Format("[CloudServer] {0}{1}", operation.failureText,
                                               request.statusMessage()));
    handler(std::nullopt, CloudServerResult::Error);
}

TaskHandle Call(const CloudServer& server, const Operation& operation, const RequestObject* body,
                CloudServerCompleteHandler handler) {
    const RequestPtr request =
        VexloWebClient::CreateRequest(operation.method, server.baseUri.Resolve(operation.path));
    request->WithTimeout(server.timeout);
    if (body) JsonHTTPExtensions::WithJsonContent(*request, *body);
    return VexloAuthRequestExtensions::SendAuthenticatedAsync(
        request, server.vexloAuth,
        [operation, handler = std::move(handler)](const RequestPtr& sent, bool) {
            Answer(operation, *sent, handler);
        });
}

std::string Quoted(const std::optional<std::string>& text) {
    return text ? '"' + *text + '"' : "null";
}

}  // namespace

TaskHandle CloudServer::ListItems(CloudServerCompleteHandler completeHandler) {
    return Call(*this, listing, nullptr, std::move(completeHandler));
}

TaskHandle CloudServer::UpdateItems(const CloudItems& items,
                                    CloudServerCompleteHandler completeHandler) {
    RequestObject body;
    for (const ICloudItem& item : items) body.Items.push_back({item.name, item.revision});
    return Call(*this, updating, &body, std::move(completeHandler));
}

TaskHandle CloudServer::CommitItems(const CloudItems& items,
                                    CloudServerCompleteHandler completeHandler) {
    RequestObject body;
    for (const ICloudItem& item : items) {
        const MetaData source{item.sourceDescription, item.sourceInstallationId, item.dataVersion};
        body.Items.push_back({item.name, item.revision, std::nullopt, source, item.GetBytes()});
    }
    return Call(*this, committing, &body, std::move(completeHandler));
}

void CloudServer::LogResult(std::string_view method, const std::optional<CloudItems>& items,
                            CloudServerResult result) {
    std::string text =
        Format("[CloudServer] {0} Result: {1}, Items: {2}", method, result, items ? "" : "null");
    for (int index = 0; const ICloudItem& item : items.value_or(CloudItems())) {
        text += Format(
            "\n[{0}] name: {1}\n  revision: {2}\n  isModified: {3}\n  isOutOfDate: {4}"
            "\n  sourceDescription: {5}\n  sourceInstallationId: {6}\n  dataVersion: {7}\n  bytes: "
            "{8}",
            index++, Quoted(item.name), Quoted(item.revision), item.isModified, item.isOutOfDate,
            Quoted(item.sourceDescription), Quoted(item.sourceInstallationId), item.dataVersion,
            item.GetBytes().value_or(Bytes()).size());
    }
    Log::Info(text);
}

}  // namespace gorath
