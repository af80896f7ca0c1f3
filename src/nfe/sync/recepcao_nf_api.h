#pragma once

// The client of the maker's invoice reception service: one document per
// POST to "/v1/nota" under the branch's base address, as a JSON object of
// text values (null for an empty text).

#include <QString>

namespace recepcaoNF {
// The document as the service takes it (the billing cancellation has a
// record of the same name of its own).
struct TDadosNF {
    QString cnpj, tipoAmbiente, tipoNFe, tipoSincNFe, codEmpresa, numNF, serie, dataEmissao, numeroNFSe, chave, xml,
        xmlCancelamento;
};
}  // namespace recepcaoNF

namespace funcoesJson {
// One text value: null when empty, else quoted with the JSON escapes (a
// slash as "\/", a line break as "\n").
QString FormatarValorJson(const QString& Valor);
// The document's twelve keys ordered by name, one a line, indented with
// Indentacao plus a tab.
QString ObjetoParaJson(const recepcaoNF::TDadosNF& Dados, const QString& Indentacao = {});
}  // namespace funcoesJson

class TRecepcaoNFAPI {
public:
    explicit TRecepcaoNFAPI(QString EnderecoBase) : base_(std::move(EnderecoBase)) {}
    // Posts the document; true, or raises "Não foi possível cadastrar o
    // cliente:\r" and why.
    bool EnviarNota(const recepcaoNF::TDadosNF& Dados);
    // The mensagem of the service's error object; the body itself when it
    // is none.
    static QString MensagemErro(const QByteArray& Corpo);

private:
    QString base_;
};
