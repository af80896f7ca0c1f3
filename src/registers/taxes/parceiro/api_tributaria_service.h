#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class TJSONEnvioPerfilImposto;
class TJSONEnvioPesquisa;
class TJSONRetorno;
class TJSONRetornoPesquisa;
class TLogArquivo;
class TSQLConnection;

// The client of the tax-data partner's REST service: each request is a POST
// with a JSON body to the key/value parameter APITRIBUTARIA_URL (read at
// every request) plus the route of its kind, authorised by a token made of
// the minute the request is built in and the installation's key
// (ChaveAPITributaria). The exchange is written to the log
// "ParceiroTributario" (one file); the token and the key never are.
//
// A request waits at most the installation's TempoEsperaServicos; an answer
// larger than TamanhoMaximoResposta, a refused connection and a wait that
// runs out count as no answer. Failures raise "Erro ao consultar o
// Parceiro:", a line break and the reason. Nothing is retried.
//
// Main thread only: the per-request state lives in the shared instance.
class TAPITributariaService {
public:
    enum TTipoRequisicao { PerfilImposto = 0, Pesquisa = 1 };

    // The shared service, created on first use; it takes the connection
    // given, or the main one of TConexao, in place of the previous one.
    static TAPITributariaService* getInstancia(TSQLConnection* Conexao = nullptr);
    // Frees the shared service (between tests).
    static void destruirInstancia();

    TAPITributariaService(const TAPITributariaService&) = delete;
    TAPITributariaService& operator=(const TAPITributariaService&) = delete;
    ~TAPITributariaService();

    static const char* NomeClasse() { return "TAPITributariaService"; }

    // The profile query: the request's dataHora is set from the token, its
    // body sent and the answer read. The caller owns the answer.
    std::unique_ptr<TJSONRetorno> ConsultarPerfilImposto(TJSONEnvioPerfilImposto& Requisicao);
    // The catalogue search by description.
    std::unique_ptr<TJSONRetornoPesquisa> PesquisarProdutos(TJSONEnvioPesquisa& Requisicao);

    // Sends Corpo to the route of TipoRequisicao and returns the answer's body.
    QString EnviarRequisicao();
    // Fills Token for the present minute and returns that minute as
    // "yyyy-MM-dd HH:mm".
    QString GerarToken();
    // The same for a given moment.
    QString GerarToken(const QDateTime& Momento);
    QString GetRota() const;

    // "Bearer " and the digest; never logged nor shown.
    QString Token;
    QString Corpo;
    TTipoRequisicao TipoRequisicao = PerfilImposto;

    TSQLConnection* Conexao() const { return conexao_; }

private:
    TAPITributariaService();

    TSQLConnection* conexao_ = nullptr;
    std::unique_ptr<TLogArquivo> log_;
};
