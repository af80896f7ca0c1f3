/*
 * Gathers what the exchange receipt and listings show from the branch, cash, invoice, receivable
 * and credit tables. The methods are independent single reads without shared state. Those
 * returning an optional keep "no such row" apart from an amount of zero, so callers must test the
 * result before using it.
 */
#include "sales/exchanges/consultas_trocas_impressao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QVariantHash TConsultasTrocasImpressao::Filial(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    // The left join still returns the branch when its city code has no match; CIDADE is then null.
    return db::PrimeiraLinha(Conexao,
                             u"SELECT F.NOMEEMPRESA, F.CGC, F.ENDERECO, F.NUMERO, F.COMPLEMENTO, F.BAIRRO, F.ESTADO, "
                             "C.CIDADE FROM FILIAIS F LEFT JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE "
                             "WHERE F.CODEMPRESA = :CODEMPRESA"_s,
                             {{u"CODEMPRESA"_s, CodEmpresa}});
}

std::optional<double> TConsultasTrocasImpressao::SaidaCaixa(TCustomConnection* Conexao, const QString& IdTroca)
{
    const QVariant soma = db::PrimeiroValor(
        Conexao, u"SELECT SUM(VALORMOV) FROM MOVIMEN WHERE HISTORICO CONTAINING :NUMERO"_s,
        {{u"NUMERO"_s, QString(u"nº "_s + IdTroca)}});
    if (!soma.isValid() || soma.isNull())
        return std::nullopt;
    return soma.toDouble();
}

QString TConsultasTrocasImpressao::NotaDoCupom(TCustomConnection* Conexao, const QString& CodPedido)
{
    // The EXISTS ties the invoice to a receivable by branch, issue date and customer, not by
    // document number.
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao,
        u"SELECT FIRST 1 N.TIPOPEDIDO, N.SERIE, N.NUMNF FROM NFSAIDC N WHERE N.CODPEDIDO = :CODPEDIDO AND EXISTS "
        "(SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = N.CODEMPRESA AND D.DT_EMISSAO = N.DT_EMISSAO "
        "AND D.CODCLIENTE = N.CODCLIENTE)"_s,
        {{u"CODPEDIDO"_s, CodPedido}});
    if (nota.isEmpty())
        return {};
    // The parts are trimmed and joined without separators: "2", "1 " and "000123" give "21000123".
    return nota.value(u"TIPOPEDIDO"_s).toString().trimmed() + nota.value(u"SERIE"_s).toString().trimmed() +
           nota.value(u"NUMNF"_s).toString().trimmed();
}

std::optional<double> TConsultasTrocasImpressao::ValorAbatido(TCustomConnection* Conexao, const QString& Referencia)
{
    // COUNT travels with the sums because an aggregate returns a row even when nothing matches;
    // the count tells that case from a difference of zero.
    const QVariantHash linha = db::PrimeiraLinha(
        Conexao,
        u"SELECT COUNT(*) AS QUANTOS, SUM(VALORORIGABATIMENTO) AS ORIGINAL, SUM(VALORDOCTO) AS ABERTO FROM DOCUREC "
        "WHERE NUMDOCORIG = :NUMDOCORIG AND SITUACAO IN ('1', '6') AND VALORORIGABATIMENTO > 0"_s,
        {{u"NUMDOCORIG"_s, Referencia}});
    if (linha.value(u"QUANTOS"_s).toInt() == 0)
        return std::nullopt;
    // Original values of 100 and 50 with 60 and 50 still open give 150 - 110 = 40 abated.
    return linha.value(u"ORIGINAL"_s).toDouble() - linha.value(u"ABERTO"_s).toDouble();
}

QList<QVariantHash> TConsultasTrocasImpressao::DocumentosAbatidos(TCustomConnection* Conexao,
                                                                 const QString& Referencia)
{
    // There is no SITUACAO filter, so these rows can include receivables that ValorAbatido leaves
    // out. DISTINCT merges rows equal in all four columns.
    return db::TodasLinhas(Conexao,
                           u"SELECT DISTINCT CODDOCTO, TIPODOCTO, VALORORIGABATIMENTO, VALORDOCTO FROM DOCUREC "
                           "WHERE NUMDOCORIG = :NUMDOCORIG AND VALORORIGABATIMENTO > 0"_s,
                           {{u"NUMDOCORIG"_s, Referencia}});
}

bool TConsultasTrocasImpressao::GerouCredito(TCustomConnection* Conexao, const QString& CodEmpresa,
                                             const QString& IdTroca, const QString& CodCliente)
{
    // The exchange number is what CREDITOS holds as DOCUMENTO; branch and customer must match as
    // well.
    return db::ExisteLinha(Conexao,
                           u"SELECT 1 FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
                           "AND CODCLIENTE = :CODCLIENTE"_s,
                           {{u"CODEMPRESA"_s, CodEmpresa}, {u"DOCUMENTO"_s, IdTroca}, {u"CODCLIENTE"_s, CodCliente}});
}
