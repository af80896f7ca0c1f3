/*
 * Reads what the cancellation of an electronic invoice has to know: its NFS-e number, the cities
 * involved, the order behind it and the customer to notify. The reads are independent, but their
 * results chain: PedidoDaNota gives the order that NotasDoPedido takes, and NumeroNFSe gives the
 * number that TomadorDoLote takes. Two local helpers serve them, one for the invoice key and one
 * for trimmed texts.
 */
#include "sales/billingcancel/consultas_cancelamento_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

// A statement that uses this key has to name its parameters :E, :N and :S, whatever its columns
// are called.
db::ValoresSql consultasNFeChaveNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}};
}

// An absent column, a null and a wholly empty row all end as an empty text, because an invalid
// QVariant converts to one. TomadorDoLote and CidadeDaFilial rely on this and do not test for a
// missing row.
QString consultasNFeTexto(const QVariantHash& Linha, const QString& Coluna)
{
    return Linha.value(Coluna).toString().trimmed();
}

}  // namespace

QString TConsultasCancelamentoNFe::NumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"_s,
                             consultasNFeChaveNota(CodEmpresa, NumNF, Serie))
        .toString()
        .trimmed();
}

// CIDADES is joined twice, for the customer's city and the branch's, and the aliases keep the two
// CODMUNICIPIO columns apart in the hash. With left joins throughout, a missing customer or city
// blanks its half of the pair, while nullopt is left to mean that the invoice itself is absent.
std::optional<QPair<QString, QString>> TConsultasCancelamentoNFe::MunicipiosDaNota(const QString& CodEmpresa,
                                                                                   const QString& NumNF,
                                                                                   const QString& Serie)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        QStringList{u"SELECT CC.CODMUNICIPIO AS MUNICIPIOCLIENTE, CF.CODMUNICIPIO AS MUNICIPIOFILIAL"_s,
                    u"FROM NFSAIDC N"_s,
                    u"LEFT JOIN CLIENTE C ON C.CODCLIENTE = N.CODCLIENTE"_s,
                    u"LEFT JOIN CIDADES CC ON CC.CODCIDADE = C.CODCIDADE"_s,
                    u"LEFT JOIN FILIAIS F ON F.CODEMPRESA = N.CODEMPRESA"_s,
                    u"LEFT JOIN CIDADES CF ON CF.CODCIDADE = F.CODCIDADE"_s,
                    u"WHERE N.CODEMPRESA = :E AND N.NUMNF = :N AND N.SERIE = :S"_s}
            .join(QLatin1Char('\n')),
        consultasNFeChaveNota(CodEmpresa, NumNF, Serie));
    if (linha.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>{consultasNFeTexto(linha, u"MUNICIPIOCLIENTE"_s),
                                   consultasNFeTexto(linha, u"MUNICIPIOFILIAL"_s)};
}

// The pair is (code, type), both exactly as stored, without trimming.
std::optional<QPair<QString, QString>> TConsultasCancelamentoNFe::PedidoDaNota(const QString& CodEmpresa,
                                                                               const QString& NumNF,
                                                                               const QString& Serie)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT CODPEDIDO, TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"_s,
        consultasNFeChaveNota(CodEmpresa, NumNF, Serie));
    if (linha.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>{linha.value(u"CODPEDIDO"_s).toString(), linha.value(u"TIPOPEDIDO"_s).toString()};
}

// When called with the invoice's own order and series, the result includes that invoice, so a
// caller after the others has to skip it.
QList<TNotaServicoCancelada> TConsultasCancelamentoNFe::NotasDoPedido(const QString& CodEmpresa,
                                                                     const QString& CodPedido,
                                                                     const QString& TipoPedido, const QString& Serie)
{
    QList<TNotaServicoCancelada> notas;
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT CODEMPRESA, NUMNF, SERIE FROM NFEPEDI WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T "
        "AND SERIE = :S"_s,
        {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"S"_s, Serie}});
    for (const QVariantHash& l : linhas)
        notas << TNotaServicoCancelada{l.value(u"CODEMPRESA"_s).toString(), l.value(u"NUMNF"_s).toString(),
                                       l.value(u"SERIE"_s).toString()};
    return notas;
}

// The left join keeps CODCLIENTE even when the customer row is gone; name, document and e-mail are
// then empty. The braces fill TTomadorNFSeCancelada by position, so their order must follow its
// fields.
TTomadorNFSeCancelada TConsultasCancelamentoNFe::TomadorDoLote(const QString& CodEmpresa, const QString& NumeroNFSe,
                                                               const QString& NumNF, const QString& Serie)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        QStringList{u"SELECT L.CODCLIENTE, C.NOME, C.CGCCPF, C.EMAIL FROM LOTENFSE L"_s,
                    u"LEFT JOIN CLIENTE C ON C.CODCLIENTE = L.CODCLIENTE"_s,
                    u"WHERE L.NUMERONFSE = :F AND L.NUMNF = :N AND L.SERIENF = :S AND L.CODEMPRESA = :E"_s}
            .join(QLatin1Char('\n')),
        {{u"F"_s, NumeroNFSe}, {u"N"_s, NumNF}, {u"S"_s, Serie}, {u"E"_s, CodEmpresa}});
    return {consultasNFeTexto(linha, u"CODCLIENTE"_s), consultasNFeTexto(linha, u"NOME"_s),
            consultasNFeTexto(linha, u"CGCCPF"_s), consultasNFeTexto(linha, u"EMAIL"_s)};
}

// The list has three entries in every case, so positions 0, 1 and 2 can be read without checking
// its size.
QStringList TConsultasCancelamentoNFe::CidadeDaFilial(const QString& CodEmpresa)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT C.CODMUNICIPIO, C.CIDADE, C.ESTADO FROM FILIAIS F JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE "
        "WHERE F.CODEMPRESA = :E"_s,
        {{u"E"_s, CodEmpresa}});
    return {consultasNFeTexto(linha, u"CODMUNICIPIO"_s), consultasNFeTexto(linha, u"CIDADE"_s),
            consultasNFeTexto(linha, u"ESTADO"_s)};
}
