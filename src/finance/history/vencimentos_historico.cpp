/*
 * Turns a customer's receivables into grid rows and four totals. Carregar first gathers the
 * extensions and returns, then takes each open document through the returned value rule, the
 * currency conversion, the overdue test and the interest. The totals add up the unformatted
 * numbers, and text is made only for the rows. Dates are measured against the login's movement
 * date, not the computer's clock. The free functions at the end build the original observation
 * text and the key of the grouped documents.
 */
#include "finance/history/vencimentos_historico.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/consultas_historico_movimentos.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QHash>
#include <optional>

using namespace Qt::Literals::StringLiterals;

TVencimentosHistorico::TVencimentosHistorico(TSQLConnection* Conexao) : conexao_(Conexao) {}

QDate TVencimentosHistorico::DataMovimento()
{
    // A text that does not parse gives an invalid date, which Qt orders before every valid one, so
    // Vencido then reports nothing as overdue.
    return QDate::fromString(ValoresLogin().DataMovimento.trimmed(), u"dd/MM/yyyy"_s);
}

bool TVencimentosHistorico::Vencido(const QDate& DataMovimento, const QDate& Vencimento)
{
    // The validity test comes first because an invalid due date sorts before any real date and
    // would otherwise count as overdue.
    return Vencimento.isValid() && DataMovimento > Vencimento;
}

QString TVencimentosHistorico::FormataValor(double Valor)
{
    return formatarMascara(u"###,###,###,##0.00"_s, Valor);
}

namespace {

// The returned value counts unless the receivable was extended and not
// returned after the extension (each the first such movement read).
bool ignoraDevolucao(const QDateTime* Prorrogacao, const QDateTime* Devolucao)
{
    if (!Prorrogacao)
        return false;
    // Extended on 10/03 and returned on 05/03, the returned value is ignored; returned on 12/03,
    // it counts. A return at the very moment of the extension is not after it and is ignored too.
    return !Devolucao || !(*Devolucao > *Prorrogacao);
}

QString chaveDocumento(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                       const QString& CodCliente)
{
    // The separator keeps neighbouring codes apart ("1" and "23" against "12" and "3"), and
    // trimming lets padded columns from two different queries give the same key.
    return CodEmpresa.trimmed() + u'|' + TipoDocto.trimmed() + u'|' + CodDocto.trimmed() + u'|'
           + CodCliente.trimmed();
}

// The first extension and the first return of each receivable.
struct TProrrogacaoDevolucao {
    // An empty optional means that no movement of that kind was read.
    std::optional<QDateTime> Prorrogacao, Devolucao;
};

}  // namespace

// Asks the database about a single document; Carregar uses it when it has no customer code.
// Without an extension the answer is already known and the second query is spared. It takes the
// first element of each list, so the order of the query decides which movement counts.
bool TVencimentosHistorico::FIgnoraDevolucao(const QString& CodEmpresa, const QString& TipoDocto,
                                             const QString& CodDocto, const QString& CodCliente)
{
    TConsultasHistoricoMovimentos consultas(conexao_);
    const QList<TMovimentoReceber> prorrogacoes =
        consultas.FConsultaMoviRec(CodEmpresa, TipoDocto, CodDocto, CodCliente, u"06"_s, {});
    if (prorrogacoes.isEmpty())
        return false;
    const QList<TMovimentoReceber> devolucoes =
        consultas.FConsultaMoviRec(CodEmpresa, TipoDocto, CodDocto, CodCliente, u"09"_s, {});
    return ignoraDevolucao(&prorrogacoes.first().Dt_Movimento,
                           devolucoes.isEmpty() ? nullptr : &devolucoes.first().Dt_Movimento);
}

double TVencimentosHistorico::FCalculaJurosMulta(const TDocumentoReceber& Documento, double Valor)
{
    RegJuros juros;
    PCalculaJuros(Documento.Situacao, Documento.CodEmpresa, Documento.TipoDocto, Documento.Dt_Vencimento,
                  QDateTime(DataMovimento(), QTime(0, 0)), Valor, Documento.CodDocto, Documento.CodCliente, conexao_,
                  juros);
    // Each part is rounded before the sum, so 1.004 of interest and 1.004 of fine give 2.00, where
    // rounding the sum would give 2.01.
    return FArredondaFormato(2, juros.Juros) + FArredondaFormato(2, juros.Multa);
}

TVencimentosCliente TVencimentosHistorico::Carregar(const QString& CodEmpresa, const QString& CodCliente,
                                                    TOrdemVencimentos Ordem)
{
    // One read transaction and the statements prepared once for the whole
    // list, the holidays of the interest read once.
    TCacheExecucao escopo;
    // FCalculaJurosMulta does not load these itself, so they are read before the loop reaches it.
    PCarregaParametrosJuros(conexao_, ParametrosJuros());
    // The extensions and returns of every receivable of the customer in one
    // read, for the returned value rule of each.
    QHash<QString, TProrrogacaoDevolucao> movimentos;
    // Without a customer code the map stays empty and the lambda below asks for each document
    // separately.
    if (!CodCliente.trimmed().isEmpty())
        for (const TMovimentoReceber& m :
             TConsultasHistoricoMovimentos(conexao_).ProrrogacoesEDevolucoes(CodEmpresa, CodCliente)) {
            TProrrogacaoDevolucao& d = movimentos[chaveDocumento(m.CodEmpresa, m.TipoDocto, m.CodDocto, m.CodCliente)];
            // Any type other than "06" lands in the return slot, so the query must deliver just
            // extensions and returns.
            std::optional<QDateTime>& data = m.TipoMov.trimmed() == u"06"_s ? d.Prorrogacao : d.Devolucao;
            // Later movements do not overwrite the first one read, which matches the use of
            // first() in FIgnoraDevolucao.
            if (!data)
                data = m.Dt_Movimento;
        }
    const auto ignora = [&](const TDocumentoReceber& d) {
        if (CodCliente.trimmed().isEmpty())
            return FIgnoraDevolucao(d.CodEmpresa, d.TipoDocto, d.CodDocto, d.CodCliente);
        const auto it = movimentos.constFind(chaveDocumento(d.CodEmpresa, d.TipoDocto, d.CodDocto, d.CodCliente));
        // No entry means no extension, so the returned value counts.
        if (it == movimentos.constEnd())
            return false;
        return ignoraDevolucao(it->Prorrogacao ? &*it->Prorrogacao : nullptr,
                               it->Devolucao ? &*it->Devolucao : nullptr);
    };
    const QDate movimento = DataMovimento();
    const QString dataMovimento = ValoresLogin().DataMovimento;
    TVencimentosCliente resultado;
    TConsultasHistoricoVencimentos consultas(conexao_);
    for (const TDocumentoReceber& d : consultas.FConsultaDocuRec(CodEmpresa, CodCliente, Ordem)) {
        const QString situacao = d.Situacao.trimmed();
        if (!situacao.isEmpty() && situacao != u"1"_s && situacao != u"3"_s && situacao != u"5"_s)
            continue;
        const double devolvido = ignora(d) ? 0.0 : d.ValorDevol;
        // The subtraction is done in the document's currency and its result converted. A document
        // of 1000 with 50 discount, 200 paid and 100 returned leaves 650, or 750 when the return
        // is ignored.
        const double saldo = FConverteMoeda(d.CodMoeda, u"01"_s, dataMovimento,
                                            d.ValorDocto - d.ValorDesc - d.ValorPago - devolvido);
        const bool vencido = Vencido(movimento, d.Dt_Vencimento.date());
        // Paid on or before its due date a bill bears no interest or fine.
        const double jurosMulta = vencido ? FCalculaJurosMulta(d, saldo) : 0.0;
        // An overdue balance of 100 with 5 of interest and a balance of 200 not yet due give Total
        // 300, TotalJuros 305, TotalVencidos 100 and TotalVencidosJuros 105.
        resultado.Total += saldo;
        resultado.TotalJuros += saldo + jurosMulta;
        if (vencido) {
            resultado.TotalVencidos += saldo;
            resultado.TotalVencidosJuros += saldo + jurosMulta;
        }
        TLinhaVencimento linha;
        linha.Emp = d.CodEmpresa;
        linha.Vencimento = d.Dt_Vencimento.isValid() ? d.Dt_Vencimento.date().toString(u"dd/MM/yyyy"_s) : QString();
        linha.TD = d.TipoDocto;
        linha.Documento = d.CodDocto;
        linha.Valor = FormataValor(saldo);
        linha.ValorJuros = FormataValor(saldo + jurosMulta);
        linha.Emissao = d.Dt_Emissao.isValid() ? d.Dt_Emissao.date().toString(u"dd/MM/yyyy"_s) : QString();
        linha.Banco = d.CodBanco + u" - "_s + d.NomeBanco;
        linha.Carteira = d.CodCart + u" - "_s + d.DescricaoCarteira;
        linha.Vencido = vencido;
        resultado.Linhas.append(linha);
    }
    return resultado;
}

QString FChaveDocAgrupado(const QString& CodDocto)
{
    // "123-4" gives "123-A", "12-3-4" gives "12-A" and "123" gives "A".
    const qsizetype hifen = CodDocto.indexOf(u'-');
    return (hifen < 0 ? QString() : CodDocto.left(hifen + 1)) + u"A"_s;
}

QString FTextoObservacaoOriginal(TConsultasHistoricoVencimentos& Consultas, const QString& CodEmpresa,
                                 const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto)
{
    const TAnotacoesDocumento textos = Consultas.QAnotacoes(CodEmpresa, CodCliente, TipoDocto, CodDocto);
    QString agrupados;
    // Each grouped document takes a line of its own; with none, the text ends right after the
    // second separator.
    for (const QString& d : Consultas.QDocAgrupados(CodEmpresa, CodCliente, FChaveDocAgrupado(CodDocto)))
        agrupados += d + u"\r\n"_s;
    const QString separador = u"---------------------------"_s;
    return textos.Observacao + u"\r\n"_s + separador + u"\r\n"_s + textos.Anotacoes + u"\r\n"_s + separador
           + u"\r\n"_s + agrupados;
}
