/*
 * Small reads that support the entry of customer credits, each a single query on the connection
 * given at construction. Lookups answer with an optional, so that a missing row differs from a
 * blank value, while checks answer with a bool. The lists come back as plain values with no cursor
 * left open; AbreSaldos is the exception, as it opens the caller's own query. No method depends on
 * an earlier call of another.
 */
#include "finance/history/consultas_inc_cr.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/caixa/movimen_dao.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> TConsultasIncCr::NomeCliente(const QString& CodCliente) const
{
    const QVariant v = db::PrimeiroValor(conexao_, u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"_s,
                                         {{u"C"_s, CodCliente}});
    // An invalid QVariant is how a missing customer shows here. A customer whose name is blank
    // gives an empty string instead, so callers should test the optional and not the text.
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<QString> TConsultasIncCr::FaturadoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido, const QString& CodCliente) const
{
    const QVariant v = db::PrimeiroValor(
        conexao_,
        u"SELECT FATURADO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
        "CODCLIENTE = :C"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}, {u"C"_s, CodCliente}});
    // The same distinction as in NomeCliente: nullopt means no such order, an empty text an order
    // whose FATURADO is blank. Trimming lets callers compare the flag directly.
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

bool TConsultasIncCr::ExisteLiqChequePre(const QString& CodEmpresa, const QString& OrdemLiqReceber) const
{
    bool numero = false;
    // The typed text must be a whole number once trimmed: " 42 " is looked up as 42, while an
    // empty text, "12A" or a number too big for 64 bits returns false without a query.
    const qint64 ordem = OrdemLiqReceber.trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    return db::ExisteLinha(conexao_,
                           u"SELECT 1 FROM LIQRECEBERCHEQUEPRE WHERE CODEMPRESA = :E AND ORDEMLIQRECEBER = :O"_s,
                           {{u"E"_s, CodEmpresa}, {u"O"_s, ordem}});
}

bool TConsultasIncCr::ExisteSaldoFilial(const QString& CodEmpresa) const
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM SALDOST WHERE CODEMPRESA = :E"_s, {{u"E"_s, CodEmpresa}});
}

// The rows of all branches are read, so the caller must find its own branch among them. The query
// object belongs to the caller and is still open on return.
void TConsultasIncCr::AbreSaldos(TSQLQuery& Saldos) const { db::Abrir(Saldos, u"SELECT * FROM SALDOST"_s); }

std::optional<QPair<QDate, QDate>> TConsultasIncCr::PeriodoCaixa(const QString& CodEmpresa) const
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :E"_s, {{u"E"_s, CodEmpresa}});
    if (l.isEmpty())
        return std::nullopt;
    // The time part is dropped. A null column gives an invalid QDate, so a pair that is present
    // can still hold an invalid date.
    return QPair<QDate, QDate>{l.value(u"DATAINI"_s).toDateTime().date(), l.value(u"DATAFIM"_s).toDateTime().date()};
}

QString TConsultasIncCr::GeraNumOrd() const
{
    // 1234 becomes "000000001234". A number of more than 12 digits is not cut. The equal width
    // makes the codes sort as text in the order of their numbers.
    return QString::number(TMovimenDao::GeraNumOrdProcedimento(conexao_)).rightJustified(12, u'0');
}

QList<QPair<QString, QString>> TConsultasIncCr::ContasCaixa(const QString& DC) const
{
    QList<QPair<QString, QString>> contas;
    // LIKE with seven underscores matches texts of exactly seven characters, so "1010001" is
    // listed and "101" is not.
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CONTACX LIKE '_______' AND DC = :DC "
                         "ORDER BY DESCRICAO"_s,
                         {{u"DC"_s, DC}}))
        contas.append({db::TextoDaLinha(l, u"CONTACX"_s), db::TextoDaLinha(l, u"DESCRICAO"_s)});
    return contas;
}

bool TConsultasIncCr::ContaCaixaValida(const QString& Conta, const QString& DC) const
{
    // Keeps the same length and DC conditions as ContasCaixa, so that an account picked from that
    // list passes here; change both together.
    return db::ExisteLinha(
        conexao_, u"SELECT 1 FROM PCONTAS WHERE CONTACX = :C AND CONTACX LIKE '_______' AND DC = :DC"_s,
        {{u"C"_s, Conta}, {u"DC"_s, DC}});
}

QList<TConsultasIncCr::TLinhaComprovante> TConsultasIncCr::Comprovante(const QString& CodCliente,
                                                                       const QString& CodEmpresa,
                                                                       const QString& Documento,
                                                                       const QString& TipoDocumento) const
{
    QList<TLinhaComprovante> linhas;
    // The LEFT JOIN keeps a credit whose customer has no CLIENTE row. There is no ORDER BY, so the
    // sequence of the rows is up to the database, and no match gives an empty list.
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             u"SELECT CR.CODCLIENTE, CL.NOME, CR.DATAMOVIMENTO, CR.VALORMOVIMENTO, CR.USUARIOINC, CR.DATAHORAINC, "
             "CR.DOCUMENTO FROM CREDITOS CR LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = CR.CODCLIENTE "
             "WHERE CR.CODCLIENTE = :C AND CR.CODEMPRESA = :E AND CR.DOCUMENTO = :D AND CR.TIPODOCUMENTO = :T "
             "AND CR.TIPOREGISTRO = 'C'"_s,
             {{u"C"_s, CodCliente}, {u"E"_s, CodEmpresa}, {u"D"_s, Documento}, {u"T"_s, TipoDocumento}})) {
        TLinhaComprovante c;
        c.Cliente = db::TextoDaLinha(l, u"CODCLIENTE"_s) + u" - "_s + db::TextoDaLinha(l, u"NOME"_s);
        c.DataMovimento = l.value(u"DATAMOVIMENTO"_s).toDateTime();
        c.ValorMovimento = db::RealDaLinha(l, u"VALORMOVIMENTO"_s);
        c.UsuarioInc = db::TextoDaLinha(l, u"USUARIOINC"_s);
        c.DataHoraInc = l.value(u"DATAHORAINC"_s).toDateTime();
        c.Documento = db::TextoDaLinha(l, u"DOCUMENTO"_s);
        linhas << c;
    }
    return linhas;
}
