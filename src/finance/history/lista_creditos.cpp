/*
 * Checks the branch range, loads the credits and prints them as an analytic or a summary listing.
 * MontaSQLCreditos has to run before PImprime, which prints only the rows already held and queries
 * just the earlier balances and the products. Both forms start a customer from the balance before
 * the period. The analytic form carries it from row to row, while the summary folds a customer's
 * groups into one line. The products under a credit share a quantity counter with the exchanged
 * ones.
 */
#include "finance/history/lista_creditos.h"

#include "core/db/sql_connection.h"
#include "core/texto/preenchimento.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMascara = u"###,##0.00"_s;
// The print set-up's key: the form name, cut to the stored key's eight
// characters as the print-destination dialog cuts it.
const QString kOpcaoMenu = u"FListaCred"_s.left(8);

}  // namespace

namespace listaCreditos {

QString TextoSituacao(TSituacaoCredito Situacao)
{
    switch (Situacao) {
    case TSituacaoCredito::Liquidados:
        return u"Somente Liquidados"_s;
    case TSituacaoCredito::NaoLiquidados:
        return u"Não Liquidados"_s;
    case TSituacaoCredito::Ambos:
        break;
    }
    return u"Ambos"_s;
}

// Gives the two amounts a row prints and the amount it adds to the running balance. With Ambos, a
// credit of 100 gives 100, 0 and +100.
TValoresLinha ValoresLinha(TSituacaoCredito Situacao, TOrdemCredito Ordem, bool Credito, double ValorMovimento,
                           double ValorAproveitado)
{
    const double vm = ValorMovimento, va = ValorAproveitado;
    if (Situacao == TSituacaoCredito::Ambos) {
        if (Credito)
            return {vm, 0, qAbs(vm)};
        // A write-off of 30 prints 0 and 30 in the order by document, 30 and 30 in the other
        // orders; either way it takes 30 from the balance.
        if (Ordem == TOrdemCredito::Documento)
            return {0, vm, -qAbs(vm)};
        return {vm, vm, -qAbs(vm)};
    }
    if (!Credito && Ordem != TOrdemCredito::Documento)
        return {vm, 0, qAbs(vm - va)};
    // The used part is taken off within the row itself: a credit of 100 with 40 used prints 100
    // and 40 and adds 60.
    return {vm, va, qAbs(vm - va)};
}

// An empty answer means accepted, and a blank code passes as no limit given. The caller's code is
// rewritten in its two-place form even when a check then refuses it.
QString ChecaEmpresa1(TConsultasListaCreditos& Consultas, QString& Codigo, const QString& Codigo2)
{
    if (Codigo.trimmed().isEmpty())
        return {};
    Codigo = FStrZero(Codigo.trimmed(), 2);
    if (!Consultas.ExisteFilial(Codigo))
        return u"Empresa não Cadastrada !"_s;
    // The codes are compared as text, which follows the numbers only at equal width: "10" sorts
    // before "2" but after "02".
    if (!Codigo2.trimmed().isEmpty() && Codigo2.trimmed() < Codigo)
        return u"A 2ª empresa ou filial não pode ser inferior a primeira !"_s;
    return {};
}

QString ChecaEmpresa2(TConsultasListaCreditos& Consultas, QString& Codigo, const QString& Codigo1)
{
    if (Codigo.trimmed().isEmpty())
        return {};
    Codigo = FStrZero(Codigo.trimmed(), 2);
    // The range is checked before the table here, the reverse of ChecaEmpresa1, so a code that
    // fails both gets the range message.
    if (!Codigo1.trimmed().isEmpty() && Codigo < Codigo1.trimmed())
        return u"A 2ª empresa ou filial não pode ser inferior a primeira !"_s;
    if (!Consultas.ExisteFilial(Codigo))
        return u"Empresa não Cadastrada !"_s;
    return {};
}

}  // namespace listaCreditos

TListaCreditos::TListaCreditos(TSQLConnection* Conexao, TFiltroCreditos Filtro, bool Itens, bool Sintetico)
    : conexao_(Conexao), consultas_(Conexao), filtro_(std::move(Filtro)), itens_(Itens), sintetico_(Sintetico)
{
}

bool TListaCreditos::MontaSQLCreditos()
{
    // Both lists are emptied so that a repeated load leaves nothing of the earlier one; only the
    // list of the chosen form is filled again.
    linhas_.clear();
    sinteticas_.clear();
    if (sintetico_)
        sinteticas_ = consultas_.CreditosSinteticos(filtro_);
    else
        linhas_ = consultas_.Creditos(filtro_);
    return Registros() > 0;
}

// Counts rows in the analytic form and customer and type groups in the summary; it is also the
// total handed to Progresso.
int TListaCreditos::Registros() const
{
    return static_cast<int>(sintetico_ ? sinteticas_.size() : linhas_.size());
}

bool TListaCreditos::ConfiguraImpressao(TPrintFast& Motor)
{
    TMotorImpressaoPrintFast adaptador(Motor);
    return FConfiguraImpressaoSimples(adaptador, kOpcaoMenu, conexao_);
}

// Sets only what both forms share. The page width and column titles differ, so each form sets its
// own after this call.
void TListaCreditos::cabecalho(TPrintFast& Motor, const QString& Titulo)
{
    Motor.PageHeader = true;
    THeaderData& h = Motor.HeaderData();
    h.Title1 = Titulo;
    h.Title2 = u"SITUAÇÃO DE CRÉDITO: "_s + listaCreditos::TextoSituacao(filtro_.Situacao);
    h.Left3 = NomeFilial;
    h.Left4 = TituloSistema;
}

QString TListaCreditos::valor(const TPrintFast& Motor, double Valor) const
{
    QString t;
    Motor.FormataNumero(kMascara, t, Valor);
    return t;
}

void TListaCreditos::progresso(int Posicao)
{
    if (Progresso)
        Progresso(Posicao, Registros());
}

// Credits add and any other register type subtracts: sums of 500 for "C" and 200 for another type
// give 300. Without earlier rows the balance is 0.
double TListaCreditos::FMontaSaldoAnt(const QString& CodCliente)
{
    double saldo = 0;
    for (const auto& [tipo, soma] :
         consultas_.SomasAnteriores(filtro_.CodEmpresa1, filtro_.CodEmpresa2, CodCliente, filtro_.DataIni))
        saldo += tipo == u"C"_s ? soma : -soma;
    return saldo;
}

void TListaCreditos::PImprime(TPrintFast& Motor)
{
    if (sintetico_) {
        cabecalho(Motor, u"LISTA DE CRÉDITOS - SINTÉTICO"_s);
        PImprimeSintetico(Motor);
        return;
    }
    cabecalho(Motor, u"LISTA DE CRÉDITOS"_s);
    const bool documento = filtro_.Ordem == TOrdemCredito::Documento;
    if (documento) {
        Motor.PageWidth = 96;
        // Each entry is a title and its starting column, parted by semicolons. The columns repeat
        // in the ImprimeTexto calls below, so a column that moves has to move in both places.
        Motor.HeaderData().ColHeader1 = u"EMP,0;DOCUMENTO,4;C/M,25;DOCTO. BAIXA,30;   CRÉDITO,62;     BAIXA,74;"
                                        "     SALDO,86"_s;
    } else {
        Motor.PageWidth = 92;
        Motor.HeaderData().ColHeader1 = u"EMP,0;TP REGISTRO,4;DOCUMENTO,16;DT MOVIMENTO,32;VLR MOVIMENTO,47;"
                                        "VLR APROVEITADO,63;SALDO ATUAL,81"_s;
    }
    progresso(0);
    double saldo = 0;
    QString chave;
    for (int i = 0; i < linhas_.size(); ++i) {
        const TLinhaListaCreditos& l = linhas_.at(i);
        // A new customer: by name in the order by name, by code otherwise.
        const QString cliente = filtro_.Ordem == TOrdemCredito::NomeCliente ? l.Nome : l.CodCliente;
        // The first row is tested by its index, because an empty name or code would equal the
        // still empty key and lose its heading.
        if (i == 0 || cliente != chave) {
            if (i > 0)
                Motor.ImprimeTexto(QString(), QString(), 0, true);
            Motor.ImprimeTexto(QString(), u"CLIENTE..: "_s + l.CodCliente + u"  "_s + l.Nome, 0, true);
            // Assigned, not added, so one customer's balance never runs into the next.
            saldo = FMontaSaldoAnt(l.CodCliente);
            chave = cliente;
        }
        const bool credito = l.TipoRegistro == u"C"_s;
        if (itens_ && credito)
            Motor.ImprimeTexto(QString(), QString(), 0, true);
        const listaCreditos::TValoresLinha v =
            listaCreditos::ValoresLinha(filtro_.Situacao, filtro_.Ordem, credito, l.ValorMovimento, l.ValorAproveitado);
        // With Ambos, an earlier balance of 50, a credit of 100 and a write-off of 30 print
        // balances of 150 and 120.
        saldo += v.Saldo;
        const QString data = l.DataMovimento.toString(u"dd/MM/yyyy"_s);
        // The last argument is true only on the text that ends a printed line; the texts before it
        // share that line at their own columns.
        Motor.ImprimeTexto(QString(), l.CodEmpresa, 0, false);
        Motor.ImprimeTexto(QString(), l.TipoDocumento, 4, false);
        if (documento) {
            Motor.ImprimeTexto(QString(), l.Documento, 10, false);
            Motor.ImprimeTexto(QString(), l.TipoRegistro, 26, false);
            Motor.ImprimeTexto(QString(), l.TipoDocumentoBaixa, 30, false);
            Motor.ImprimeTexto(QString(), l.DocumentoBaixa, 34, false);
            Motor.ImprimeTexto(QString(), data, 50, false);
            Motor.ImprimeTexto(QString(), valor(Motor, v.Coluna1), 62, false);
            Motor.ImprimeTexto(QString(), valor(Motor, v.Coluna2), 74, false);
            Motor.ImprimeTexto(QString(), valor(Motor, saldo), 86, true);
        } else {
            // A credit shows its own document and a write-off the document that wrote it off, as
            // this layout has a single document column.
            Motor.ImprimeTexto(QString(), credito ? l.Documento : l.DocumentoBaixa, 16, false);
            Motor.ImprimeTexto(QString(), data, 32, false);
            Motor.ImprimeTexto(QString(), valor(Motor, v.Coluna1), 51, false);
            Motor.ImprimeTexto(QString(), valor(Motor, v.Coluna2), 68, false);
            Motor.ImprimeTexto(QString(), valor(Motor, saldo), 82, true);
        }
        if (itens_ && credito)
            ImprimeItensCredito(Motor, l);
        progresso(i + 1);
    }
    if (FimProgresso)
        FimProgresso();
    Motor.FinalizaImpressao();
}

void TListaCreditos::PImprimeSintetico(TPrintFast& Motor)
{
    Motor.PageWidth = 80;
    Motor.HeaderData().ColHeader1 =
        u"CODIGO / CLIENTE                              CRÉDITO       BAIXAS        SALDO,0"_s;
    progresso(0);
    double totalCreditos = 0, totalBaixas = 0, totalSaldo = 0;
    // No step in the loop header: i jumps to the first group of the next customer. The groups must
    // arrive with a customer's rows together, as the query's order by customer code gives them.
    for (int i = 0; i < sinteticas_.size();) {
        const TLinhaListaCreditosSintetico& primeira = sinteticas_.at(i);
        double creditos = 0, baixas = 0;
        int j = i;
        for (; j < sinteticas_.size() && sinteticas_.at(j).CodCliente == primeira.CodCliente; ++j) {
            const TLinhaListaCreditosSintetico& g = sinteticas_.at(j);
            if (g.TipoRegistro == u"C"_s) {
                creditos += g.ValorMovimento;
                // With Ambos the write-offs come as groups of their own, so adding the used value
                // too would count them twice: a credit of 100 with 40 used and a write-off of 40
                // must give 40, not 80.
                if (filtro_.Situacao != TSituacaoCredito::Ambos)
                    baixas += g.ValorAproveitado;
            } else {
                baixas += g.ValorMovimento;
            }
        }
        // An earlier balance of 50, credits of 100 and write-offs of 40 give 110.
        const double saldo = FMontaSaldoAnt(primeira.CodCliente) + creditos - baixas;
        Motor.ImprimeTexto(QString(), FAlinhaEsquerda(primeira.CodCliente, 8), 0, false);
        Motor.ImprimeTexto(QString(), FAlinhaEsquerda(primeira.Nome, 32), 10, false);
        Motor.ImprimeTexto(QString(), valor(Motor, creditos), 43, false);
        Motor.ImprimeTexto(QString(), valor(Motor, baixas), 56, false);
        Motor.ImprimeTexto(QString(), valor(Motor, saldo), 69, true);
        totalCreditos += creditos;
        totalBaixas += baixas;
        totalSaldo += saldo;
        i = j;
        progresso(i);
    }
    // The 36 dashes from column 43 end at column 78, under the three amount columns.
    Motor.ImprimeTexto(QString(), QString(36, u'-'), 43, true);
    Motor.ImprimeTexto(QString(), u"TOTAIS -->"_s, 10, false);
    Motor.ImprimeTexto(QString(), valor(Motor, totalCreditos), 43, false);
    Motor.ImprimeTexto(QString(), valor(Motor, totalBaixas), 56, false);
    Motor.ImprimeTexto(QString(), valor(Motor, totalSaldo), 69, true);
    if (FimProgresso)
        FimProgresso();
    Motor.FinalizaImpressao();
}

void TListaCreditos::ImprimeItensCredito(TPrintFast& Motor, const TLinhaListaCreditos& Credito)
{
    // The credit's own document type and number serve as the key of the order behind it. Without
    // order items nothing is printed, and the exchanged products are not looked up either.
    const QList<TItemCredito> itens =
        consultas_.ItensPedido(Credito.CodEmpresa, Credito.CodCliente, Credito.TipoDocumento, Credito.Documento);
    if (itens.isEmpty())
        return;
    // A member, because ImprimeItensTroca adds to it as well; without the reset the count would go
    // on from the credit before.
    quantidade_ = 0;
    const QString traco = u"      "_s + QString(90, u'-');
    Motor.ImprimeTexto(QString(), QString(), 0, true);
    Motor.ImprimeTexto(QString(), u"PRODUTO(S)"_s, 6, false);
    Motor.ImprimeTexto(QString(), u" VLR UNIT."_s, 50, false);
    Motor.ImprimeTexto(QString(), u"    QUANT."_s, 62, false);
    Motor.ImprimeTexto(QString(), u"  SUBTOTAL"_s, 86, true);
    Motor.ImprimeTexto(QString(), traco, 0, true);
    double total = 0;
    for (const TItemCredito& i : itens) {
        Motor.ImprimeTexto(QString(), i.CodProd + u" - "_s + FAlinhaEsquerda(i.Descricao, 34), 6, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.PrecoUnit), 50, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.Quantidade), 62, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.TotalRateado), 86, true);
        // Each quantity is rounded before it is added: 2.5 prints as it is on its line but counts
        // as 3 in the total.
        quantidade_ += qRound(i.Quantidade);
        total += i.TotalRateado;
    }
    // Called at this point because it prints its lines as it adds them up, and they belong between
    // the products and the total.
    const double trocas = ImprimeItensTroca(Motor, Credito);
    Motor.ImprimeTexto(QString(), u"TOTAL"_s, 6, false);
    Motor.ImprimeTexto(QString(), QString::number(quantidade_).rightJustified(10), 62, false);
    // The total is the difference without its sign: products of 100 against exchanges of 30 give
    // 70, and so do 30 against 100.
    Motor.ImprimeTexto(QString(), valor(Motor, qAbs(trocas - total)), 86, true);
    Motor.ImprimeTexto(QString(), u"(*)trocas"_s, 6, true);
    Motor.ImprimeTexto(QString(), traco, 0, true);
    Motor.ImprimeTexto(QString(), QString(), 0, true);
}

// Returns the value of the exchanged products, 0 when there are none, while their quantities go
// into quantidade_, which the caller has already reset and started to fill.
double TListaCreditos::ImprimeItensTroca(TPrintFast& Motor, const TLinhaListaCreditos& Credito)
{
    double total = 0;
    for (const TItemCredito& i :
         consultas_.ItensTroca(Credito.CodEmpresa, Credito.CodCliente, Credito.TipoDocumento, Credito.Documento)) {
        // Starting at column 3, the three-character mark leaves the product code at column 6, in
        // line with the products above.
        Motor.ImprimeTexto(QString(), u"(*)"_s + i.CodProd + u" - "_s + FAlinhaEsquerda(i.Descricao, 34), 3, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.PrecoUnit), 50, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.Quantidade), 62, false);
        Motor.ImprimeTexto(QString(), valor(Motor, i.TotalRateado), 86, true);
        quantidade_ += qRound(i.Quantidade);
        total += i.TotalRateado;
    }
    return total;
}
