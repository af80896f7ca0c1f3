/*
 * Reads supply contracts with their plates, promotional prices and authorised products, plus the
 * payment terms, straight from SQL over the connection held by the object. Two further reads
 * depend on the parameters obtained through ParametrosDaConexao: the product search takes its keys
 * from them, and the fuel group is one of their values. Each call queries anew and keeps no
 * result, so the methods can be called in any order.
 */
#include "registers/customers/consultas_contrato_abastecimento.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/negocio/localiza_produto.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/parapesq.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QList<QVariantHash> TConsultasContratoAbastecimento::Contratos(const QString& CodCliente, const QDate& DataIni,
                                                               const QDate& DataFim)
{
    // The LEFT JOIN keeps a contract whose customer is not in CLIENTE; its NOME is then NULL.
    QString sql = u"SELECT A.*, C.NOME FROM CLIENTEAUT A LEFT JOIN CLIENTE C ON C.CODCLIENTE = A.CODCLIENTE"_s;
    QStringList condicoes;
    db::ValoresSql valores;
    if (!CodCliente.trimmed().isEmpty()) {
        condicoes << u"(A.CODCLIENTE = :pCodCliente)"_s;
        valores.append({u"pCodCliente"_s, CodCliente.trimmed()});
    }
    // The period counts only with both dates valid. With just one, the dates are ignored, and the
    // order falls back to the customer code as well.
    const bool periodo = DataIni.isValid() && DataFim.isValid();
    if (periodo) {
        condicoes << u"(A.DATAAUT BETWEEN :pDataIni AND :pDataFim)"_s;
        valores.append({u"pDataIni"_s, DataIni});
        valores.append({u"pDataFim"_s, DataFim});
    }
    // WHERE is added only when a condition exists; without a code and a period the statement
    // returns every contract.
    if (!condicoes.isEmpty())
        sql += u" WHERE "_s + condicoes.join(u" AND "_s);
    sql += periodo ? u" ORDER BY A.DATAAUT, A.CODCLIENTE"_s : u" ORDER BY A.CODCLIENTE"_s;
    return db::TodasLinhas(conexao_, sql, valores);
}

QList<QVariantHash> TConsultasContratoAbastecimento::Placas(const QString& CodCliente)
{
    return db::TodasLinhas(conexao_, u"SELECT PLACA, VEICULO FROM CLIENTEPLACA WHERE CODCLIENTE = :pCodCliente"_s,
                           {{u"pCodCliente"_s, CodCliente.trimmed()}});
}

QList<QVariantHash> TConsultasContratoAbastecimento::PrecosPromocionais(const QString& CodCliente)
{
    // The LEFT JOIN keeps a price whose product is gone from PRODUTO, with a NULL DESCRICAO, so
    // the row still appears in the grid.
    return db::TodasLinhas(conexao_,
                           u"SELECT P.CODPROD, P.CODGRADE, P.PRECOPROM, P.QUANTMAX, P.VALORMAX, PR.DESCRICAO "
                           "FROM CLIENTEPROM P LEFT JOIN PRODUTO PR ON PR.CODPROD = P.CODPROD "
                           "WHERE P.CODCLIENTE = :pCodCliente ORDER BY P.CODPROD, P.CODGRADE"_s,
                           {{u"pCodCliente"_s, CodCliente.trimmed()}});
}

QList<QVariantHash> TConsultasContratoAbastecimento::ProdutosAutorizados(const QString& CodCliente)
{
    // Joined like PrecosPromocionais: an authorisation outlives its product's row and then comes
    // without a description.
    return db::TodasLinhas(conexao_,
                           u"SELECT P.CODPROD, P.CODGRADE, P.QUANTMAX, P.VALORMAX, PR.DESCRICAO "
                           "FROM PRODUTOAUT P LEFT JOIN PRODUTO PR ON PR.CODPROD = P.CODPROD "
                           "WHERE P.CODCLIENTE = :pCodCliente ORDER BY P.CODPROD, P.CODGRADE"_s,
                           {{u"pCodCliente"_s, CodCliente.trimmed()}});
}

QList<QPair<QString, QString>> TConsultasContratoAbastecimento::CondicoesPagamento()
{
    QList<QPair<QString, QString>> lista;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODPRAZO, DESCRICAO FROM CONDPAG ORDER BY DESCRICAO"_s))
        lista.append({db::TextoDaLinha(l, u"CODPRAZO"_s).trimmed(), db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()});
    return lista;
}

std::optional<TProdutoContrato> TConsultasContratoAbastecimento::LocalizaProduto(const QString& Digitado)
{
    const auto parametros = ParametrosDaConexao(conexao_);
    const auto parapesq = parametros->RetornaParapesq();
    const auto parafat = parametros->RetornaParafat();
    TChavesLocalizaProduto chaves;
    // Either parameter object may be absent; the matching fields of chaves then keep their
    // defaults and the search still runs.
    if (parapesq) {
        chaves.Chave1 = parapesq->GetChave1();
        chaves.Chave2 = parapesq->GetChave2();
        chaves.Chave3 = parapesq->GetChave3();
    }
    if (parafat)
        chaves.ControleGrade = parafat->GetControlegrade().trimmed();
    // Digitado is const, so the search gets a copy of its own. The key it reports in chaveAchada
    // is not used afterwards.
    QString codigo = Digitado;
    QString chaveAchada;
    TSQLQuery q(conexao_);
    if (!FLocalizaProduto(codigo, q, chaves, true, chaveAchada, 13))
        return std::nullopt;
    TProdutoContrato p;
    // The fields come from the row the search left in q, so nothing may reuse q between the search
    // and these reads.
    p.CodProd = q.FieldByName(u"CODPROD"_s).AsString().trimmed();
    p.Descricao = q.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
    p.CodGrupo = q.FieldByName(u"CODGRUPO"_s).AsString().trimmed();
    p.Preco = q.FieldByName(u"PRECO"_s).AsFloat();
    return p;
}

QString TConsultasContratoAbastecimento::GrupoCombustivel()
{
    const auto paramecf = ParametrosDaConexao(conexao_)->RetornaParamecf();
    // Without ECF parameters the answer is an empty string, the same as for a blank group.
    return paramecf ? paramecf->GetGrupocombustivel().trimmed() : QString();
}
