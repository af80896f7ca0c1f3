#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/emissao/mensagemnfe.h"

#include <QStringList>
#include <memory>

// The texts shown for the tax authority's answers and for the schema
// errors of a generated NF-e. Database errors and failures of the signed
// file's reader reach the caller; the translation of schema errors never
// raises.
class TMensagemnfeDao : public db::TDaoModelo<TMensagemnfe> {
public:
    explicit TMensagemnfeDao(TCustomConnection* Conexao);

    // Always a model: the row of that code, or Id 0 and empty texts.
    std::unique_ptr<TMensagemnfe> Busca(const QString& Codigo);
    // "Status: <status> - <text>": for a rejection 806 of a stored invoice,
    // the reason and the products that lack their CEST code; otherwise the
    // code's message (the rule and the advice with Completa), the item a
    // reason names ("[nItem:n]") shown by its code and description.
    void RetornaMensagem(const QString& Status, const QString& Motivo, QString& Mensagem, const QString& NumNF,
                         const QString& CodEmpresa, const QString& Serie, bool Completa);
    // A schema error of an unexpected element or of an invalid value made
    // readable; any other text comes back as it is.
    void TraduzErroValidacao(const QString& Erro, QString& Mensagem);
    // MENSAGEMAMIGAVEL of every row, as text (a NULL as empty text).
    QStringList RetornaMensagensAmigaveis();

private:
    QString listaProdutosSemCest(const QString& NumNF, const QString& CodEmpresa, const QString& Serie,
                                 bool& TemItens);
};
