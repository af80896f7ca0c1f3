/*
 * Decides whether a payment term counts as cash and turns a payment condition into instalments,
 * which it writes as receivables or payables. GerarContasReceber and GerarContasPagar are the two
 * writing paths: each resets the shared Estado through iniciar, fills defaults into the condition,
 * builds instalments from the term if the caller gave none, then inserts documents, movements and
 * optional log rows. Instalment building reads what iniciar, the card or financing lookup and
 * CarregarPrazo left in Estado, so those steps must come first. The caller's condition is changed
 * along the way, and concluido_ and cancelado_ record how the last run ended.
 */
#include "model/pagamentos/formas/condicao_pagamento_dao.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/cartoes/cartconcompl.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/parcpedc_dao.h"
#include "model/pagamentos/formas/financeira.h"
#include "model/pagamentos/formas/financeira_dao.h"
#include "model/pagamentos/formas/planosfinanc_dao.h"
#include "model/pagamentos/titulos/docupag_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "params/faturamento/cdoperc.h"
#include "params/financeiro/parametros_titulos.h"
#include "params/parametros_bo.h"
#include "core/funcoes/message_util.h"
#include "model/pagamentos/titulos/movipag.h"
#include "model/pagamentos/titulos/movipag_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "rotinas/diarios/movlog.h"
#include "rotinas/diarios/movlog_dao.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

// A blank code is simply not cash, while a code of any length other than three after trimming
// raises an exception. Code 000 is answered as cash without touching the database; other codes
// depend on their CONDPAG row, and a missing row means not cash.
bool TCondicaoPagamentoDAO::PrazoAVista(TCustomConnection* Conexao, const QString& CodPrazo)
{
    const QString codigo = CodPrazo.trimmed();
    if (codigo.isEmpty())
        return false;
    if (codigo.length() != 3)
        throw Exception(QStringLiteral("O código do prazo de pagamento deve conter 3 digitos."));
    if (codigo == QLatin1String("000"))
        return true;

    // A code that has no comparable form cannot match a row, so it is answered as not cash before
    // any query is opened.
    const std::optional<QString> comparavel = condpag::CodigoComparavel(CodPrazo);
    if (!comparavel)
        return false;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMPARCELAS, PRAZO1, PRAZO2 FROM CONDPAG WHERE CODPRAZO = :PCodPrazo");
    q.ParamByName(QStringLiteral("PCodPrazo")).SetAsString(*comparavel);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Null columns read as 0.
    const int numParcelas = q.FieldByName(QStringLiteral("NUMPARCELAS")).AsInteger();
    const double prazo1 = q.FieldByName(QStringLiteral("PRAZO1")).AsFloat();
    q.Close();
    // Both conditions are needed: 0 instalments with a first term of 0 days is cash, but 0
    // instalments with 30 days is not, and neither is 1 instalment with 0 days.
    return numParcelas < 1 && prazo1 < 1;
}

// Cash by either of two routes: the term itself, or one instalment falling due on Data, even if
// the others are due later. The term is tested first, so a malformed code raises its exception
// before the instalments are looked at. Parcelas may be null.
bool TCondicaoPagamentoDAO::CondicaoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                           const TColParcelas* Parcelas)
{
    if (PrazoAVista(Conexao, CodPrazo))
        return true;
    if (!Parcelas)
        return false;
    for (const TParcelas* p : Parcelas->Itens())
        if (p->GetVencimento() == Data)
            return true;
    return false;
}

// Widens CondicaoAVista with the agreement terms of the payment form: one cash term among them is
// enough. A form without a condition passes null instalments, which CondicaoAVista accepts.
bool TCondicaoPagamentoDAO::PagamentoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                            const IPrazosPagamento& Forma)
{
    const TCondicaoPagamento* condicao = Forma.Condicao();
    if (CondicaoAVista(Conexao, CodPrazo, Data, condicao ? condicao->GetParcelas() : nullptr))
        return true;
    for (const QString& prazo : Forma.PrazosConvenios())
        if (PrazoAVista(Conexao, prazo))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Generation of receivables

namespace {

// Value that the yes/no parameters and flags are compared with; PrepararGeracao also stores it as
// the link type of generation type 3.
const QString kS = QStringLiteral("S");

// Numbers instalments the way spreadsheet columns are named: 1 is A, 26 is Z, 27 is AA. There is
// no zero digit, hence the n - 1 in both places. For 28, 27 % 26 gives B, then n becomes 27 / 26 =
// 1 and A goes in front, making AB. Zero or a negative number gives an empty text.
QString letras(int Numero)
{
    QString s;
    for (int n = Numero; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

// Lowers the day until the month has it, so day 31 in April becomes 30 April. A day of zero or
// less gives an invalid date.
QDate dataValida(int Ano, int Mes, int Dia)
{
    for (int d = Dia; d > 0; --d)
        if (QDate::isValid(Ano, Mes, d))
            return QDate(Ano, Mes, d);
    return {};
}

QDateTime dia(const QDate& Data)
{
    return Data.startOfDay();
}

}  // namespace

// The state of one generation: the company, user and movement date it runs
// under, the parameters it reads, and the term, card contract or financing
// plan it loaded.
struct TCondicaoPagamentoDAO::Estado {
    QString CodEmpresa;
    QString Usuario;
    QString Sistema;
    QDate DtMovimento;
    // Kind of generation. 1 is a card, 2 a financing; 3 reads the card contract as 1 does, but its
    // due dates follow the ordinary term rules. Other values take the ordinary path throughout.
    quint8 Tipo = 0;

    // card contract
    QString CartCodCliente, CartCodPrazo;
    // Starts as the contract's rate and is replaced by the logged-in branch's own rate when the
    // contract has one.
    double CartPercDesc = 0;
    int CartDiasCompensacao = 0, CartDiaVencimento = 0;

    // financing
    QString FinCodCliente, FinContaCxFinanc, FinCodPrazo, FinCodEmpresaRec;
    // FinDias is a running count of days that calcularParcela moves on by 30 for each instalment;
    // the other two come from the finance company and its plan.
    int FinDiasCompensacao = 0, FinNumParc = 0, FinDias = 0;
    bool FinGeraRec = false, FinEntrada = false;
    double FinTaxaRetencao = 0;

    // term
    QString CodForma;
    // TipoVenda and TipoIntegracao start at -1 so that, until a term is loaded, the tests for sale
    // types 2 and 3 and for integration 4 all fail.
    int VencerNoDia = 0, Carencia = 0, NumParcelas = 0, TipoVenda = -1, TipoIntegracao = -1,
        DiasCompensacao = 0, IntervaloDiasParcelas = 0;
    // Days and percentages of up to 12 instalments, held from index 0 while the term numbers them
    // from 1. They are used only when NumParcelas is zero or less.
    int Prazo[12] = {};
    double Percent[12] = {};
    bool PrazoEncontrado = false;
    // Days and percentage of the instalment being built. calcularParcela sets them and
    // GerarParcelas reads them straight after; a percentage of 0 means an equal split.
    int DiasAtual = 0;
    double PercentAtual = 0;

    // Both stay true when the condition names no operation, so the absence of an operation does
    // not block generation.
    bool GeraRec = true, GeraPagar = true;
    bool OrderType56 = false;

    // parameters, read once per generation
    QString Liquidardocavistarec, Usarlog, Dadosoftalmologicoscli, Gravarreceitas, Habilitacamposintegcondpag,
        Impvenctonfsemcr, Cartcartao, Tpdocpdvcart, Opentdocrec, Liquidardocavistapagar, Opentdocpagar;
};

// Estado is allocated here because iniciar assigns into the existing object instead of creating
// one.
TCondicaoPagamentoDAO::TCondicaoPagamentoDAO(TSQLConnection* Conexao)
    : conexao_(Conexao), estado_(std::make_unique<Estado>())
{
}

// Defined here, after Estado, because the unique_ptr holding it can only be destroyed where the
// struct is complete.
TCondicaoPagamentoDAO::~TCondicaoPagamentoDAO() = default;

// Clears what an earlier generation left, then reads parameters and identity afresh. Without the
// reset, a term, contract or plan from the previous condition would leak into this one, since
// CarregarPrazo and the lookups leave fields untouched when they find nothing.
void TCondicaoPagamentoDAO::iniciar(const TCondicaoPagamento& Condicao)
{
    const bool concluido = concluido_;
    *estado_ = Estado{};
    concluido_ = concluido;
    NumDocOrig.clear();
    TipoVinculo.clear();
    TaxaRetencao = 0;

    Estado& e = *estado_;
    const TParametrosTitulos parametros = LerParametrosTitulos(*ParametrosDaConexao(conexao_));
    e.Liquidardocavistarec = parametros.Liquidardocavistarec;
    e.Usarlog = parametros.Usarlog;
    e.Dadosoftalmologicoscli = parametros.Dadosoftalmologicoscli;
    e.Gravarreceitas = parametros.Gravarreceitas;
    e.Habilitacamposintegcondpag = parametros.Habilitacamposintegcondpag;
    e.Liquidardocavistapagar = parametros.Liquidardocavistapagar;
    e.Impvenctonfsemcr = parametros.Impvenctonfsemcr;
    e.Cartcartao = parametros.Cartcartao;
    e.Tpdocpdvcart = parametros.Tpdocpdvcart;
    e.Opentdocrec = parametros.Opentdocrec;
    e.Opentdocpagar = parametros.Opentdocpagar;

    // Keeps the company the run started with, cut to two characters. A financing may move the
    // condition to another company, and GerarContasReceber puts this one back at the end.
    e.CodEmpresa = Condicao.GetCodEmpresa().left(2);
    e.Usuario = Condicao.GetUsuario();
    e.Sistema = Condicao.GetSistema();
    e.DtMovimento = Condicao.GetDtMovimento();
    e.Tipo = Condicao.GetTipoGeracao();
    if (!Condicao.GetCodOper().trimmed().isEmpty()) {
        const auto operacao = operacoes().BuscaPorCodigo(Condicao.GetCodOper());
        // An operation code that is given but not found turns both kinds of generation off, unlike
        // a blank code, which leaves both on.
        e.GeraRec = operacao && operacao->GetGerarec() == kS;
        e.GeraPagar = operacao && operacao->GetGerapagar() == kS;
    }
}

double TCondicaoPagamentoDAO::Arredondar(int Casas, double Valor)
{
    return FArredondaFormato(Casas, Valor);
}

// Finds the next occurrence of a fixed day after Base plus Dias. With day 10, a date on the 5th
// stays in its month, while one on the 10th or later goes to the 10th of the next month. Days the
// month lacks are lowered by dataValida.
QDate TCondicaoPagamentoDAO::VencimentoDiaFixo(int Dia, int Dias, const QDate& Base)
{
    const QDate data = Base.addDays(Dias);
    if (data.day() < Dia)
        return dataValida(data.year(), data.month(), Dia);
    // Goes through the first of the month, so adding a month cannot be affected by a day such as
    // 31 that the next month lacks.
    const QDate seguinte = QDate(data.year(), data.month(), 1).addMonths(1);
    return dataValida(seguinte.year(), seguinte.month(), Dia);
}

QDate TCondicaoPagamentoDAO::ProximoVencimentoDiaFixo(int Dia, const QDate& Anterior)
{
    // A date lowered for a short month moves a day on first, so that the
    // month after it is the next one.
    const QDate base = Anterior.day() < Dia ? Anterior.addDays(1) : Anterior;
    return VencimentoDiaFixo(Dia, 0, base);
}

// Builds the document code of one instalment. The plain form is the number and a letter, such as
// 123-B for instalment 2. For order type 56 the base also takes the suffix, the instalment number
// in front when it is above 1 and the generation type is 3, and the origin company with a slash
// when it differs: 02/2123-B with an empty suffix.
QString TCondicaoPagamentoDAO::MontarCodDocto(const TCondicaoPagamento& Condicao, bool OrderType56, int Numero)
{
    if (!OrderType56)
        return Condicao.GetNumDocumento() + QLatin1Char('-') + letras(Numero);
    QString base = (Numero > 1 && Condicao.GetTipoGeracao() == 3 ? QString::number(Numero) : QString())
                   + Condicao.GetNumDocumento() + Condicao.GetSufixoDocumento();
    if (!Condicao.GetCodEmpresaOrigem().isEmpty() && Condicao.GetCodEmpresaOrigem() != Condicao.GetCodEmpresa())
        base = Condicao.GetCodEmpresaOrigem() + QLatin1Char('/') + base;
    return base + QLatin1Char('-') + letras(Numero);
}

// Moves a weekend due date to Monday, but only when both parameters ask for it; otherwise the date
// is returned unchanged.
QDate TCondicaoPagamentoDAO::ajustarFimDeSemana(const QDate& Data) const
{
    if (estado_->Dadosoftalmologicoscli != kS || estado_->Gravarreceitas != QLatin1String("P"))
        return Data;
    if (Data.dayOfWeek() == Qt::Sunday)
        return Data.addDays(1);
    if (Data.dayOfWeek() == Qt::Saturday)
        return Data.addDays(2);
    return Data;
}

// Copies the term into Estado. A blank code returns without changing anything, and a code that is
// not found clears only the found flag and the running values, so the defaults set by iniciar
// remain in force for the rest.
void TCondicaoPagamentoDAO::CarregarPrazo(const QString& CodPrazo)
{
    if (CodPrazo.trimmed().isEmpty())
        return;
    Estado& e = *estado_;
    const auto termo = TCondpagDaoImpl(conexao_).RetornarCondpag(CodPrazo);
    e.PrazoEncontrado = termo != nullptr;
    e.DiasAtual = 0;
    e.PercentAtual = 0;
    if (!termo)
        return;
    e.CodForma = termo->GetCodforma();
    e.VencerNoDia = termo->GetVencernodia();
    e.Carencia = termo->GetCarencia();
    e.NumParcelas = termo->GetNumparcelas();
    for (int i = 0; i < 12; ++i) {
        e.Prazo[i] = static_cast<int>(termo->Prazo(i + 1));
        e.Percent[i] = termo->Percentual(i + 1);
    }
    e.TipoVenda = termo->GetTipovenda();
    e.TipoIntegracao = termo->GetTipointegracao();
    e.DiasCompensacao = termo->GetDiascompensacao();
    e.IntervaloDiasParcelas = termo->GetIntervaloDiasParcelas();
}

// Says how many instalments to build, from what is already in Estado. A financing uses its plan's
// count only if a term was found, its integration is not 4, the integration fields are enabled and
// its sale type is 2 or 3; otherwise it is a single instalment.
int TCondicaoPagamentoDAO::quantidadeParcelas() const
{
    const Estado& e = *estado_;
    if (e.Tipo == 2) {
        if (e.PrazoEncontrado && e.TipoIntegracao != 4 && e.Habilitacamposintegcondpag == kS
            && (e.TipoVenda == 2 || e.TipoVenda == 3))
            return e.FinNumParc;
        return 1;
    }
    if (e.NumParcelas > 0)
        return e.NumParcelas;
    // Without an explicit count, the last filled slot decides, and gaps before it still count:
    // days 30, 60, 0, 90 give 4 instalments. The first slot needs no test because the answer is
    // then 1 either way.
    for (int n = 12; n >= 2; --n)
        if (e.Prazo[n - 1] != 0)
            return n;
    return 1;
}

// Sets the days and percentage for instalment N. Two of the branches add to the previous value, so
// GerarParcelas must zero the totals and call this once per instalment, in order from 1.
void TCondicaoPagamentoDAO::calcularParcela(int N)
{
    Estado& e = *estado_;
    if (e.Tipo == 2) {
        // A plan with an entry starts at 0 and continues 30, 60; one without starts at 30.
        // Integration 4 holds the count at 0 for each instalment.
        if (e.TipoIntegracao == 4 || (e.FinEntrada && N == 1))
            e.FinDias = 0;
        else
            e.FinDias += 30;
        e.PercentAtual = 0;
    } else if (e.NumParcelas <= 0) {
        // Positions beyond the 12 stored slots read as 0 days and 0 percent, which keeps the array
        // access in bounds.
        const bool dentro = N >= 1 && N <= 12;
        e.DiasAtual = dentro ? e.Prazo[N - 1] : 0;
        e.PercentAtual = dentro ? e.Percent[N - 1] : 0;
    } else {
        // An interval of 30 gives 30, 60, 90. With a fixed due day the first instalment adds
        // nothing, since its distance already comes from the grace period and the fixed day.
        if (e.VencerNoDia > 0 && N == 1)
            e.DiasAtual = 0;
        else
            e.DiasAtual += e.IntervaloDiasParcelas;
        e.PercentAtual = 0;
    }
}

void TCondicaoPagamentoDAO::GerarParcelasDoPrazo(TCondicaoPagamento& Condicao, int SequenciaInicial)
{
    GerarParcelas(Condicao, quantidadeParcelas(), SequenciaInicial);
}

// Splits the total into Quantidade instalments, dates them by generation type and appends them to
// the condition's collection, without clearing what is there. SequenciaInicial shifts the letters:
// starting at 2, the first instalment is number 3 and ends in C. A Quantidade of 0 adds nothing.
void TCondicaoPagamentoDAO::GerarParcelas(TCondicaoPagamento& Condicao, int Quantidade, int SequenciaInicial)
{
    Estado& e = *estado_;
    const double total = Condicao.GetValorTotal();
    const double desconto = Condicao.GetValorDesconto();
    const bool fatura = Condicao.GetTipoDocto() == QLatin1String("FT");
    QDate anterior;
    double somaArredondada = 0;
    double somaFatura = 0;
    e.DiasAtual = 0;
    e.FinDias = 0;
    for (int n = 1; n <= Quantidade; ++n) {
        auto parcela = std::make_unique<TParcelas>();
        parcela->SetCodDocto(MontarCodDocto(Condicao, e.OrderType56, SequenciaInicial + n));
        calcularParcela(n);

        double valor;
        double descontoParcela;
        // A percentage takes its share, so 40 percent of 500 is 200, and the discount is shared
        // the same way. A zero percentage falls back to an equal part of the total.
        if (e.PercentAtual != 0) {
            valor = e.PercentAtual * total / 100;
            descontoParcela = desconto * e.PercentAtual / 100;
        } else {
            valor = total / Quantidade;
            descontoParcela = desconto / Quantidade;
        }
        parcela->SetTipoDocto(Condicao.GetTipoDocto());

        QDate vencimento;
        // Only the first instalment counts from the issue date with the extra days; later ones
        // step on from the previous due date, so Dias no longer matters for them.
        auto diaFixo = [&](int Dia, int Dias) {
            return n == 1 || !anterior.isValid() ? VencimentoDiaFixo(Dia, Dias, Condicao.GetDtEmissao())
                                                 : ProximoVencimentoDiaFixo(Dia, anterior);
        };
        if (e.Tipo == 1) {
            if (e.VencerNoDia > 0) {
                vencimento = ajustarFimDeSemana(diaFixo(e.VencerNoDia, e.Carencia + e.DiasAtual));
            } else {
                // On a card without a fixed day in the term, the discount is the contract's
                // percentage of the instalment and replaces the share worked out above. With a
                // fixed day in the term, that share is kept.
                descontoParcela = TFuncoes::CalcularPercentual(valor, e.CartPercDesc);
                // The contract's fixed day comes first, then its clearing days counted from the
                // movement date, and last the plain term counted from the issue date.
                if (e.CartDiaVencimento > 0)
                    vencimento = diaFixo(e.CartDiaVencimento, e.DiasAtual);
                else if (e.CartDiasCompensacao > 0)
                    vencimento = e.DtMovimento.addDays(e.CartDiasCompensacao + e.DiasAtual);
                else
                    vencimento = Condicao.GetDtEmissao().addDays(e.DiasAtual);
                vencimento = ajustarFimDeSemana(vencimento);
            }
        } else if (e.Tipo == 2) {
            // The discount of a financing is what the finance company retains: at a rate of 5, an
            // instalment of 1000 carries 50.
            descontoParcela = Arredondar(2, valor * e.FinTaxaRetencao / 100);
            // With the integrated sale types, instalments are spread by FinDias on top of the
            // term's clearing days. In the other case each is due at the finance company's
            // clearing days after the movement date.
            if (e.Habilitacamposintegcondpag == kS && (e.TipoVenda == 2 || e.TipoVenda == 3))
                vencimento = e.DtMovimento.addDays(e.DiasCompensacao + e.FinDias);
            else
                vencimento = e.DtMovimento.addDays(e.FinDiasCompensacao);
        } else {
            if (e.VencerNoDia > 0)
                vencimento = diaFixo(e.VencerNoDia, e.Carencia + e.DiasAtual);
            else
                vencimento = Condicao.GetDtEmissao().addDays(e.DiasAtual);
            vencimento = ajustarFimDeSemana(vencimento);
            // Ordinary terms store no discount on the instalment.
            descontoParcela = 0;
        }
        parcela->SetVencimento(vencimento);
        parcela->SetDesconto(descontoParcela);
        // Remembers the date after any weekend shift. ProximoVencimentoDiaFixo copes with a shift
        // into the next month: for day 31, a due date moved to 1 September still leads to 30
        // September.
        anterior = vencimento;

        valor = Arredondar(2, valor);
        somaArredondada += valor;
        if (fatura) {
            // For type FT the discount comes off each instalment, and the last absorbs the
            // rounding. A total of 100 with a discount of 5 in three gives 33.33 - 1.67 = 31.66
            // each, or 94.98 in all; the net is 95, so the last becomes 31.68.
            valor -= Arredondar(2, desconto / Quantidade);
            somaFatura += valor;
            const double liquido = total - desconto;
            if (n == Quantidade && Arredondar(2, somaFatura) != Arredondar(2, liquido))
                valor -= somaFatura - liquido;
        } else if (n == Quantidade) {
            // The last instalment takes up the cents lost in rounding: with no discount, 100 in
            // three gives 33.33 three times, and the missing 0.01 makes the last 33.34.
            valor += Arredondar(2, total - Arredondar(2, desconto / Quantidade) - somaArredondada);
        }
        parcela->SetValor(Arredondar(4, valor));
        // An instalment that is zero or negative after rounding is not added and is freed with its
        // unique_ptr. An added one passes to the collection through release().
        if (parcela->GetValor() > 0)
            Condicao.GetParcelas()->Adicionar(parcela.release());
    }
}

// Builds the instalments of a financing without inserting documents or movements. The type is
// forced to 2 after iniciar, which would otherwise take it from the condition. The condition gets
// a new, empty collection first, so a missing plan or a total that is not positive leaves it with
// no instalments.
void TCondicaoPagamentoDAO::PrepararCondicao(TCondicaoPagamento& Condicao)
{
    iniciar(Condicao);
    Estado& e = *estado_;
    e.Tipo = 2;
    Condicao.SetParcelas(std::make_unique<TColParcelas>());
    const auto plano = TPlanosfinancDao(conexao_).Plano(Condicao.GetCodVinculo(), Condicao.GetCodFormaVinculo(),
                                                        Condicao.GetCodPlanoVinculo());
    if (!plano || !(Condicao.GetValorTotal() > 0))
        return;
    if (const auto financeira = TFinanceiraDaoImpl(conexao_).RetornarFinanceira(Condicao.GetCodVinculo())) {
        e.FinCodCliente = financeira->GetCodcliente();
        e.FinCodPrazo = financeira->GetCodprazo();
        e.FinDiasCompensacao = financeira->GetDiascompensacao();
        e.FinContaCxFinanc = financeira->GetContacxfinanc();
        e.FinGeraRec = financeira->GetGerarec() == kS;
        e.FinCodEmpresaRec = financeira->GetCodempresarec();
    }
    e.FinNumParc = plano->NumParc;
    e.FinEntrada = plano->Entrada == kS;
    e.FinTaxaRetencao = plano->TaxaRetencao;
    TaxaRetencao = plano->TaxaRetencao;
    if (!e.FinCodCliente.isEmpty())
        Condicao.SetCodCliente(e.FinCodCliente);
    Condicao.SetCodPrazo(e.FinCodPrazo);
    CarregarPrazo(e.FinCodPrazo);
    // A plan that reports a count of zero still yields one instalment here.
    GerarParcelas(Condicao, std::max(1, quantidadeParcelas()), 0);
}

// Fills in the condition and its instalments for receivables and returns false when there is
// nothing to generate. It sets NumDocOrig, TipoVinculo and TaxaRetencao, which gravarDocurec later
// writes, so it must run before any instalment is saved.
bool TCondicaoPagamentoDAO::PrepararGeracao(TCondicaoPagamento& Condicao, int SequenciaInicial)
{
    iniciar(Condicao);
    Estado& e = *estado_;
    // An operation without receivables still goes on when the due dates must be printed on the
    // invoice; GerarContasReceber then stops before writing.
    if (!e.GeraRec && e.Impvenctonfsemcr != kS)
        return false;
    if (!(Condicao.GetValorTotal() > 0))
        return false;
    if (!(Condicao.GetValorVenda() > 0))
        Condicao.SetValorVenda(Condicao.GetValorTotal());

    NumDocOrig = Condicao.GetTipoPedido() + Condicao.GetCodPedido();
    e.OrderType56 = Condicao.GetTipoPedido() == QLatin1String("56");
    NumDocOrig += Condicao.GetSufixoDocumento();
    // A service order replaces the order type, code and suffix altogether instead of being
    // appended to them.
    if (!Condicao.GetIdOrdemServico().isEmpty())
        NumDocOrig = QStringLiteral("OS") + Condicao.GetIdOrdemServico();

    switch (e.Tipo) {
    case 1:
    case 3: {
        TipoVinculo = e.Tipo == 1 ? QStringLiteral("A") : kS;
        if (Condicao.GetCodCart().isEmpty())
            Condicao.SetCodCart(e.Cartcartao);
        if (Condicao.GetTipoDocto().isEmpty())
            Condicao.SetTipoDocto(e.Tpdocpdvcart);
        TCartconDao& contratos = this->contratos();
        if (const auto contrato = contratos.RetornarCartcon(Condicao.GetCodVinculo())) {
            e.CartCodCliente = contrato->GetCodcliente();
            e.CartCodPrazo = contrato->GetCodprazo();
            e.CartPercDesc = contrato->GetPercdesc();
            e.CartDiasCompensacao = contrato->GetDiascompensacao();
            e.CartDiaVencimento = contrato->GetDiavencimento();
            if (const auto complementos = contratos.RetornarComplementos(Condicao.GetCodVinculo()))
                for (const TCartconcompl* c : complementos->Itens())
                    if (c->GetCodempresa() == ValoresLogin().FilialLogada)
                        e.CartPercDesc = c->GetTxcontrato();
        }
        Condicao.SetCodPrazo(e.CartCodPrazo);
        // Overwrites the client with the contract's. If no contract was found this is blank, and
        // the client check further down then refuses the generation.
        Condicao.SetCodCliente(e.CartCodCliente);
        TaxaRetencao = e.CartPercDesc;
        // No term has been loaded yet, so quantidadeParcelas sees only defaults and an informed
        // but empty collection gets a single instalment for the whole amount.
        if (Condicao.ParcelasInformadas() && Condicao.GetParcelas()->Count() == 0)
            GerarParcelasDoPrazo(Condicao, 0);
        break;
    }
    case 2: {
        TipoVinculo = QStringLiteral("F");
        Condicao.SetTipoDocto(QStringLiteral("FI"));
        // The finance company with its plan of the condition's form; a
        // company without that plan reads a rate, a count and an entry of 0.
        const auto financeira = TFinanceiraDaoImpl(conexao_).RetornarFinanceira(Condicao.GetCodVinculo());
        if (financeira) {
            e.FinCodCliente = financeira->GetCodcliente();
            e.FinContaCxFinanc = financeira->GetContacxfinanc();
            e.FinCodPrazo = financeira->GetCodprazo();
            e.FinCodEmpresaRec = financeira->GetCodempresarec();
            e.FinDiasCompensacao = financeira->GetDiascompensacao();
            e.FinGeraRec = financeira->GetGerarec() == kS;
            if (const auto plano = TPlanosfinancDao(conexao_).Plano(
                    Condicao.GetCodVinculo(), Condicao.GetCodFormaVinculo(), Condicao.GetCodPlanoVinculo())) {
                e.FinTaxaRetencao = plano->TaxaRetencao;
                e.FinNumParc = plano->NumParc;
                e.FinEntrada = plano->Entrada == kS;
            }
        }
        // Also covers a finance company that was not found, because the flag starts false.
        if (!e.FinGeraRec)
            return false;
        // Must come before the instalments are built, as GerarParcelas splits the total it finds
        // in the condition.
        Condicao.SetValorTotal(Condicao.GetValorTotal() + Condicao.GetValorTacLoja());
        Condicao.SetCodPrazo(e.FinCodPrazo);
        Condicao.SetCodCliente(e.FinCodCliente);
        // The receivable may belong to another company; Estado still holds the starting one for
        // GerarContasReceber to restore.
        if (!e.FinCodEmpresaRec.isEmpty())
            Condicao.SetCodEmpresa(e.FinCodEmpresaRec);
        if (Condicao.GetContaCxa().isEmpty())
            Condicao.SetContaCxa(e.FinContaCxFinanc);
        TaxaRetencao = e.FinTaxaRetencao;
        if (Condicao.ParcelasInformadas() && Condicao.GetParcelas()->Count() == 0)
            GerarParcelasDoPrazo(Condicao, 0);
        break;
    }
    default: {
        const QDate movimento = TSessao::getInstancia()->RetornaDataMovimento().date();
        // The link type depends on whether the issue date is the session's current movement date,
        // which is not necessarily the movement date held in the condition.
        TipoVinculo = Condicao.GetDtEmissao() == movimento ? QStringLiteral("N") : QStringLiteral("A");
        break;
    }
    }

    if (Condicao.GetTipoDocto().trimmed().isEmpty())
        Condicao.SetTipoDocto(QStringLiteral("AV"));
    if (Condicao.GetCodMoeda().isEmpty())
        Condicao.SetCodMoeda(QStringLiteral("01"));
    if (Condicao.GetCodBanco().isEmpty())
        Condicao.SetCodBanco(QStringLiteral("9999"));
    if (Condicao.GetCodCart().isEmpty())
        Condicao.SetCodCart(QStringLiteral("999"));

    // GerarContasReceber clears concluido_ before coming here, so on that path a blank client is
    // refused before anything is inserted.
    if (Condicao.GetCodCliente().trimmed().isEmpty() && !concluido_)
        throw Exception(QStringLiteral("Cliente está em branco. Não será possível gerar contas a receber."));

    // Instalments supplied by the caller are kept as they are. Only otherwise is the term loaded,
    // using the code that the card or financing branch may have replaced.
    if (!Condicao.ParcelasInformadas()) {
        CarregarPrazo(Condicao.GetCodPrazo());
        // A financing whose term is integrated as a financing sale finances
        // the insurance and the TAC too.
        if (e.Tipo == 2 && e.Habilitacamposintegcondpag == kS && e.TipoVenda == 2)
            Condicao.SetValorTotal(Condicao.GetValorTotal() + Condicao.GetValorSeguro() + Condicao.GetValorTac());
        GerarParcelasDoPrazo(Condicao, SequenciaInicial);
    }
    return true;
}

void TCondicaoPagamentoDAO::GerarNumOrd(QString& NumOrd)
{
    // Pads the number with zeros to 12 digits, so 1234 becomes 000000001234.
    NumOrd = QStringLiteral("%1").arg(TProceduresBD::get()->GerarNumOrdProcedimento(conexao_), 12, 10, QLatin1Char('0'));
}

// Prepares the condition, then writes each instalment as a document with its movements. concluido_
// is cleared first and set only at the end, so an early return or an exception leaves it false.
void TCondicaoPagamentoDAO::GerarContasReceber(TCondicaoPagamento& Condicao, int SequenciaInicial,
                                               bool ForcarGeracao)
{
    concluido_ = false;
    if (!PrepararGeracao(Condicao, SequenciaInicial))
        return;
    Estado& e = *estado_;
    std::unique_ptr<TCdoperc> operacao;
    if (!Condicao.GetCodOper().trimmed().isEmpty())
        operacao = operacoes().BuscaPorCodigo(Condicao.GetCodOper());

    // An order number already on the condition is kept, which lets the caller tie these rows to
    // others under the same number.
    if (Condicao.GetNumOrd().isEmpty()) {
        QString numOrd;
        GerarNumOrd(numOrd);
        Condicao.SetNumOrd(numOrd);
    }

    TDocurecDao& documentos = docurec();
    const TColParcelas& parcelas = *Condicao.GetParcelas();
    for (int i = 0; i < parcelas.Count(); ++i) {
        TParcelas* parcela = parcelas.Itens().at(i);
        // Ordinary generations are renumbered by position, including instalments the caller
        // supplied. This also closes gaps left by instalments that GerarParcelas dropped for
        // having no value.
        if (e.Tipo == 0)
            parcela->SetCodDocto(MontarCodDocto(Condicao, e.OrderType56, SequenciaInicial + i + 1));
        const bool aVista = parcela->GetVencimento() == Condicao.GetDtEmissao();
        QString situacao = QStringLiteral("1");
        // An instalment due on the issue date is skipped entirely when the parameter is 2, and
        // written as settled when it is S. Card instalments are excluded from this and stay open
        // with situation 1.
        if (e.Tipo != 1 && aVista) {
            if (e.Liquidardocavistarec == QLatin1String("2"))
                continue;
            if (e.Liquidardocavistarec == kS)
                situacao = QStringLiteral("2");
        }
        const QString tipoDocto =
            parcela->GetTipoDocto().trimmed().isEmpty() ? Condicao.GetTipoDocto() : parcela->GetTipoDocto();
        documentos.ValidarDocumentoInexistente(Condicao.GetCodEmpresa(), Condicao.GetCodCliente(), tipoDocto,
                                               parcela->GetCodDocto());
        // An operation that generates no receivables only has its due dates
        // built for the invoice to print them.
        if (!ForcarGeracao && operacao && operacao->GetGerarec() != kS && e.Impvenctonfsemcr == kS)
            return;
        gravarParcela(Condicao, *parcela, tipoDocto, situacao);
    }

    // The order keeps its own copy of the instalments only for ordinary generations whose
    // instalments were supplied, and only up to the 24 that GravarParcelasPedido accepts.
    if (e.Tipo == 0 && parcelas.Count() < 25 && Condicao.ParcelasInformadas()) {
        const QString tipoPedido =
            Condicao.GetTipoPedidoParcelas().isEmpty() ? Condicao.GetTipoPedido() : Condicao.GetTipoPedidoParcelas();
        GravarParcelasPedido(Condicao.GetCodEmpresa(), tipoPedido, parcelas, Condicao.GetCodPedido());
    }
    Condicao.SetCodEmpresa(e.CodEmpresa);
    // Set after GravarParcelasPedido, which writes the same flag and leaves it false when it
    // declines an order.
    concluido_ = true;
}

// Created on first use and kept for the life of this object, so all instalments share one DAO. The
// accessors for movements, operations, contracts and log follow the same pattern.
TDocurecDao& TCondicaoPagamentoDAO::docurec()
{
    if (!docurec_)
        docurec_ = std::make_unique<TDocurecDao>(conexao_);
    return *docurec_;
}

TMovirecDao& TCondicaoPagamentoDAO::movirec()
{
    if (!movirec_)
        movirec_ = std::make_unique<TMovirecDao>(conexao_);
    return *movirec_;
}

TCdopercDaoImpl& TCondicaoPagamentoDAO::operacoes()
{
    if (!operacoes_)
        operacoes_ = std::make_unique<TCdopercDaoImpl>(conexao_);
    return *operacoes_;
}

TCartconDao& TCondicaoPagamentoDAO::contratos()
{
    if (!contratos_)
        contratos_ = std::make_unique<TCartconDao>(conexao_);
    return *contratos_;
}

TMovlogDao& TCondicaoPagamentoDAO::movlog()
{
    if (!movlog_)
        movlog_ = std::make_unique<TMovlogDao>(conexao_);
    return *movlog_;
}

// Creates the query in the member it is given, or reuses the one there, closing it so that it can
// run again. The SQL text survives between calls, which gravarEnceliq relies on.
TSQLQuery& TCondicaoPagamentoDAO::consulta(std::unique_ptr<TSQLQuery>& Consulta)
{
    if (!Consulta)
        Consulta = std::make_unique<TSQLQuery>(conexao_);
    Consulta->Close();
    return *Consulta;
}

// Movements go in before the document, so a movement failure that reaches the caller stops the
// document from being written.
void TCondicaoPagamentoDAO::gravarParcela(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& TipoDocto, const QString& Situacao)
{
    baixarParcelaAVista(Condicao, Parcela, TipoDocto, Situacao);
    gravarDocurec(Condicao, Parcela, TipoDocto, Situacao);
}

// Runs for open instalments too: movement 01 is written for each instalment, and only situation 2
// adds movement 04 and the EnceLiq row. The same sequence number goes into all of them, which
// links the settlement to its movements.
void TCondicaoPagamentoDAO::baixarParcelaAVista(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                                const QString& TipoDocto, const QString& Situacao)
{
    // The movements' failures reach the caller like the document's, so a
    // document is never left without its entry.
    const int sequencia =
        TConsultasCatalogo::ValorGeradorSql(consulta(sequenciaEnceliq_), QStringLiteral("G_ENCELIQ"), false);
    gravarMovirec(Condicao, Parcela, TipoDocto, QStringLiteral("01"), sequencia);
    if (Situacao == QLatin1String("2")) {
        gravarMovirec(Condicao, Parcela, TipoDocto, QStringLiteral("04"), sequencia);
        gravarEnceliq(Condicao, Parcela, TipoDocto, sequencia);
    }
}

void TCondicaoPagamentoDAO::gravarMovirec(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& TipoDocto, const QString& TipoMov, int Sequencia)
{
    const Estado& e = *estado_;
    TMovirecDao::TLinhaCondicao m;
    m.CodEmpresa = Condicao.GetCodEmpresa();
    m.TipoDocto = TipoDocto;
    m.CodDocto = Parcela.GetCodDocto();
    m.CodCliente = Condicao.GetCodCliente();
    m.TipoMov = TipoMov;
    m.NumOrd = Condicao.GetNumOrd();
    m.ValorMov = Parcela.GetValor();
    m.ValorDesc = Parcela.GetDesconto();
    m.Dt_Movimento = dia(Condicao.GetDtMovimento());
    m.Dt_Vencimento = dia(Parcela.GetVencimento());
    // Only CarregarPrazo fills this, so it is blank when the caller supplied the instalments and
    // no term was loaded.
    m.CodFormaPgto = e.CodForma;
    m.ContaCxa = Condicao.GetContaCxa();
    // Built from the start of the movement day, so the hours and minutes do not show when the row
    // was really written.
    m.DataHora = dia(Condicao.GetDtMovimento()).toString(QStringLiteral("ddMMyyyyhhmm"));
    m.Usuario = Condicao.GetUsuario();
    m.CodOper = e.Opentdocrec;
    m.CodBancoAnt = Condicao.GetCodBanco();
    m.CodBancoAt = Condicao.GetCodBanco();
    m.CodCartAnt = Condicao.GetCodCart();
    m.CodCartAt = Condicao.GetCodCart();
    m.SequenciaEnceLiq = Sequencia;
    try {
        movirec().InserirDaCondicao(m);
    } catch (const std::exception& ex) {
        pagamentos::FalhaDeEscrita("inserir", "TCondicaoPagamentoDAO", ex);
    }
    if (e.Usarlog == kS)
        GravarLog(QStringLiteral("MoviRec"), Condicao.GetCodEmpresa() + TipoDocto + Parcela.GetCodDocto()
                                                 + Condicao.GetCodCliente() + TipoMov + QStringLiteral("1"),
                  QStringLiteral("I"));
}

void TCondicaoPagamentoDAO::gravarEnceliq(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& TipoDocto, int Sequencia)
{
    TSQLQuery& q = consulta(insercaoEnceliq_);
    // The statement is set only the first time; later instalments just bind new values to the same
    // query.
    if (q.SQL().isEmpty())
        q.SQL() << QStringLiteral(
            "Insert Into EnceLiq (CodEmpresa, CodPessoa, TipoDocto, Documento, Origem, TelaLiq, DataLiq, "
            "VlrDinheiro, VlrCartao, VlrCheque, VlrDeposito, VlrCredito, NumOrd, NumOrd2, Sequencia) Values "
            "(:PCodEmpresa, :PCodPessoa, :PTipoDocto, :PDocumento, 'Receber', '7', :PDataLiq, :PVlrDinheiro, 0, 0, "
            "0, 0, :PNumOrd, '', :PSequencia)");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Condicao.GetCodEmpresa());
    q.ParamByName(QStringLiteral("PCodPessoa")).SetAsString(Condicao.GetCodCliente());
    q.ParamByName(QStringLiteral("PTipoDocto")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("PDocumento")).SetAsString(Parcela.GetCodDocto());
    q.ParamByName(QStringLiteral("PDataLiq")).SetAsDateTime(dia(Condicao.GetDtMovimento()));
    // The full instalment value is recorded as cash, while the SQL fixes card, cheque, deposit and
    // credit at 0.
    q.ParamByName(QStringLiteral("PVlrDinheiro")).SetAsFloat(Parcela.GetValor());
    q.ParamByName(QStringLiteral("PNumOrd")).SetAsString(Condicao.GetNumOrd());
    q.ParamByName(QStringLiteral("PSequencia")).SetAsInteger(Sequencia);
    try {
        q.ExecSQL();
    } catch (const std::exception& ex) {
        pagamentos::FalhaDeEscrita("inserir", "TCondicaoPagamentoDAO", ex);
    }
}

// Writes the receivable itself. Besides the condition and the instalment it uses NumDocOrig,
// TipoVinculo and TaxaRetencao, which are only valid after PrepararGeracao has run for the same
// condition.
void TCondicaoPagamentoDAO::gravarDocurec(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& TipoDocto, const QString& Situacao)
{
    const Estado& e = *estado_;
    const bool liquidado = Situacao == QLatin1String("2");
    TDocurecDao::TLinhaCondicao d;
    d.CodEmpresa = Condicao.GetCodEmpresa();
    d.CodCliente = Condicao.GetCodCliente();
    d.TipoDocto = TipoDocto;
    d.CodDocto = Parcela.GetCodDocto();
    d.Dt_Venda = dia(Condicao.GetDtMovimento());
    d.Dt_Emissao = dia(Condicao.GetDtEmissao());
    d.Dt_Vencimento = dia(Parcela.GetVencimento());
    d.CodMoeda = Condicao.GetCodMoeda();
    // The value of the whole sale, repeated on each instalment; the instalment's own value goes
    // into ValorDocto.
    d.ValorVenda = Condicao.GetValorVenda();
    d.ValorDocto = Parcela.GetValor();
    d.ValorDesc = Parcela.GetDesconto();
    // A settled document counts as paid in full at once, matching movement 04; an open one starts
    // at 0.
    d.ValorPago = liquidado ? Parcela.GetValor() : 0;
    d.NossoNumero = Condicao.GetNossoNumero();
    d.Numord = Condicao.GetNumOrd();
    d.NumDocOrig = NumDocOrig;
    d.CodBanco = Condicao.GetCodBanco();
    d.CodVendedor = Condicao.GetCodVendedor();
    d.CodCart = Condicao.GetCodCart();
    d.ContaCxa = Condicao.GetContaCxa();
    d.Situacao = Situacao;
    // Cut before trimming, so the text is at most 60 characters and does not end in a blank left
    // by the cut.
    d.Observacao = Condicao.GetObservacao().left(60).trimmed();
    d.CodOper = e.Opentdocrec;
    d.TipoVinculo = TipoVinculo;
    d.CodVinculo = Condicao.GetCodVinculo();
    d.CodPlanoVinculo = Condicao.GetCodPlanoVinculo();
    d.CodFormaVinculo = Condicao.GetCodFormaVinculo();
    d.TaxaRetencao = TaxaRetencao;
    d.CodProj = Condicao.GetCodProj();
    d.CodAutorizacao = Condicao.GetCodAutorizacao();
    d.DoctoAutorizacao = Condicao.GetDoctoAutorizacao();
    try {
        docurec().InserirDaCondicao(d);
    } catch (const std::exception& ex) {
        pagamentos::FalhaDeEscrita("inserir", "TCondicaoPagamentoDAO", ex);
    }
    if (e.Usarlog == kS)
        GravarLog(QStringLiteral("DocuRec"),
                  Condicao.GetCodEmpresa() + Condicao.GetCodCliente() + TipoDocto + Parcela.GetCodDocto(),
                  QStringLiteral("I"));
}

// Stores the instalments under the order once. An order that already has them is left unchanged
// and still counts as done, while a code longer than 8 characters or more than 24 instalments is
// declined with concluido_ left false.
void TCondicaoPagamentoDAO::GravarParcelasPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const TColParcelas& Parcelas, const QString& CodPedido)
{
    concluido_ = false;
    if (CodPedido.length() > 8 || Parcelas.Count() > 24)
        return;
    TParcpedcDao parcelasPedido(conexao_);
    if (!parcelasPedido.Existe(CodEmpresa, TipoPedido, CodPedido)) {
        QList<TParcpedcDao::TParcela> valores;
        for (const TParcelas* p : Parcelas.Itens())
            valores.append({p->GetValor(), dia(p->GetVencimento())});
        parcelasPedido.Inserir(CodEmpresa, TipoPedido, CodPedido, valores);
    }
    concluido_ = true;
}

// User and system come from Estado, so iniciar must have run first. The table name is put in upper
// case here, which lets callers pass MoviRec or DOCUPAG alike.
void TCondicaoPagamentoDAO::GravarLog(const QString& Tabela, const QString& Chave, const QString& Acao)
{
    TMovlog log;
    log.SetNometab(Tabela.toUpper());
    log.SetChave(Chave);
    log.SetAcao(FAcaoMovLog(Acao, false));
    log.SetUsuario(estado_->Usuario);
    log.SetHora(relogio::agora().toString(QStringLiteral("hh:mm:ss")));
    log.SetSistema(estado_->Sistema);
    movlog().InsereSemObservacao(log);
}

// ---------------------------------------------------------------------------
// Generation of payables

void TCondicaoPagamentoDAO::GerarParcelasPrazo(TCondicaoPagamento& Condicao)
{
    // Starting from sequence 0 makes the first payable instalment end in A.
    GerarParcelas(Condicao, quantidadeParcelas(), 0);
}

// Looks for an instalment whose code is already used by this supplier, company and document type.
// It returns false without a query when the condition is null, has no instalments or the first has
// no code yet, as codes still blank are assigned later by GerarContasPagar.
bool TCondicaoPagamentoDAO::ExisteDocumentoPagar(const TCondicaoPagamento* Condicao)
{
    if (!Condicao || Condicao->GetParcelas()->Count() == 0
        || Condicao->GetParcelas()->Itens().at(0)->GetCodDocto().isEmpty())
        return false;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select First 1 1 From DocuPag Where CodEmpresa = :PCodEmpresa and CodFornec = "
                              ":PCodFornec and TipoDocto = :PTipoDocto and CodDocto = :PCodDocto");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Condicao->GetCodEmpresa());
    q.ParamByName(QStringLiteral("PCodFornec")).SetAsString(Condicao->GetCodCliente());
    q.ParamByName(QStringLiteral("PTipoDocto")).SetAsString(Condicao->GetTipoDocto());
    for (const TParcelas* p : Condicao->GetParcelas()->Itens()) {
        q.ParamByName(QStringLiteral("PCodDocto")).SetAsString(p->GetCodDocto());
        q.Open();
        const bool existe = !q.IsEmpty();
        // Closed before the next round binds another code, so one query serves all instalments.
        q.Close();
        if (existe)
            return true;
    }
    return false;
}

// Returns false when the codes differ and throws when one repeats; it does not return true. A
// blank first code skips the check, since the codes are still to be assigned.
bool TCondicaoPagamentoDAO::ValidarCodigosRepetidos(const TColParcelas& Parcelas)
{
    if (Parcelas.Count() == 0 || Parcelas.Itens().at(0)->GetCodDocto().isEmpty())
        return false;
    QStringList repetidos;
    QStringList vistos;
    for (const TParcelas* p : Parcelas.Itens()) {
        const QString codigo = p->GetCodDocto();
        // A code met three times is still listed once in the message.
        if (vistos.contains(codigo) && !repetidos.contains(codigo))
            repetidos << codigo;
        vistos << codigo;
    }
    if (repetidos.isEmpty())
        return false;
    // Each code follows ", "; the first comma goes, leaving its blank.
    QString lista;
    for (const QString& c : repetidos)
        lista += QStringLiteral(", ") + c;
    lista.remove(0, 1);
    throw Exception(QStringLiteral("Existem dois ou mais documentos com os códigos\r\n") + lista
                    + QStringLiteral(".\r\nOs documentos devem possuir códigos diferentes."));
}

// Generates payables with their movements. Both duplicate checks come before the order number is
// drawn and before the first insert, so a refused condition uses up no number and leaves no rows.
void TCondicaoPagamentoDAO::GerarContasPagar(TCondicaoPagamento& Condicao)
{
    concluido_ = false;
    cancelado_ = false;
    iniciar(Condicao);
    Estado& e = *estado_;
    // Nothing to generate leaves both flags false, which lets the caller tell it from a refused
    // duplicate, where cancelado_ is true.
    if (!e.GeraPagar || !(Condicao.GetValorTotal() > 0))
        return;
    if (Condicao.GetCodMoeda().isEmpty())
        Condicao.SetCodMoeda(QStringLiteral("01"));
    if (!Condicao.ParcelasInformadas()) {
        CarregarPrazo(Condicao.GetCodPrazo());
        GerarParcelasPrazo(Condicao);
    }
    if (ExisteDocumentoPagar(&Condicao)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Não será possível gerar o documento a pagar, pois já existe um documento com o mesmo número para este "
            "fornecedor. O processo será cancelado."));
        cancelado_ = true;
        return;
    }
    ValidarCodigosRepetidos(*Condicao.GetParcelas());
    if (Condicao.GetNumOrd().isEmpty()) {
        QString numOrd;
        GerarNumOrd(numOrd);
        Condicao.SetNumOrd(numOrd);
    }

    // Advances only for instalments without a code: with codes X, blank, blank and document 50,
    // the second and third become 50-A and 50-B.
    int contador = 0;
    for (TParcelas* parcela : Condicao.GetParcelas()->Itens()) {
        // Copied before a code is assigned, so the supplier's document field keeps what the
        // instalment arrived with and stays blank for codes made here.
        const QString doctoFornec = parcela->GetCodDocto();
        if (doctoFornec.trimmed().isEmpty())
            parcela->SetCodDocto(MontarCodDocto(Condicao, false, ++contador));
        const bool aVista = parcela->GetVencimento() == Condicao.GetDtEmissao();
        if (parcela->GetTipoDocto().trimmed().isEmpty())
            parcela->SetTipoDocto(Condicao.GetTipoDocto());
        // Settles at once only if the condition's payable situation is 0, the instalment is due on
        // the issue date and the parameter is S. The document then gets situation 2 with its full
        // value paid, and a second movement of type 4.
        const bool liquidar =
            Condicao.GetSituacaoPagar() == 0 && aVista && e.Liquidardocavistapagar == kS;
        const QString situacao = liquidar ? QStringLiteral("2") : QStringLiteral("1");
        gravarDocupag(Condicao, *parcela, situacao, liquidar ? parcela->GetValor() : 0, doctoFornec);
        gravarMovipag(Condicao, *parcela, QStringLiteral("1"));
        if (liquidar)
            gravarMovipag(Condicao, *parcela, QStringLiteral("4"));
        if (e.Usarlog == kS) {
            const QString chave = Condicao.GetCodEmpresa() + parcela->GetTipoDocto() + Condicao.GetNumDocumento()
                                  + Condicao.GetCodCliente();
            GravarLog(QStringLiteral("DOCUPAG"), chave, QStringLiteral("I"));
            GravarLog(QStringLiteral("MOVIPAG"), chave, QStringLiteral("I"));
        }
    }
    concluido_ = true;
}

void TCondicaoPagamentoDAO::gravarDocupag(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& Situacao, double ValorPago, const QString& DoctoFornec)
{
    TDocupagDao::TLinhaCondicao d;
    d.CodDocto = Parcela.GetCodDocto();
    d.Dt_Vencimento = dia(Parcela.GetVencimento());
    d.ValorDocto = Parcela.GetValor();
    d.Situacao = Situacao;
    d.ValorDesc = Condicao.GetValorDesconto();
    d.ValorPago = ValorPago;
    d.CodEmpresa = Condicao.GetCodEmpresa();
    // In payables the condition's client field carries the supplier's code; ExisteDocumentoPagar
    // and gravarMovipag read it the same way.
    d.CodFornec = Condicao.GetCodCliente();
    d.TipoDocto = Parcela.GetTipoDocto();
    d.Dt_Emissao = dia(Condicao.GetDtEmissao());
    d.CodOper = estado_->Opentdocpagar;
    d.NumOrd = Condicao.GetNumOrd();
    d.CodMoeda = Condicao.GetCodMoeda();
    d.ContaCxa = Condicao.GetContaCxa();
    d.Historico = Condicao.GetObservacao();
    d.CentroCusto = Condicao.GetCentroCusto();
    d.CodProj = Condicao.GetCodProj();
    d.DoctoFornec = DoctoFornec;
    // The entry date is written only when the term has one.
    if (Condicao.GetDtEntrada().isValid())
        d.Dt_Entrada = dia(Condicao.GetDtEntrada());
    try {
        TDocupagDao(conexao_).InserirDaCondicao(d);
    } catch (const std::exception& ex) {
        pagamentos::FalhaDeEscrita("inserir", "TCondicaoPagamentoDAO", ex);
    }
}

// Called with type 1 for each payable and again with type 4 when it is settled at once. There is
// no handler here, so an exception from the insert goes straight to the caller of
// GerarContasPagar.
void TCondicaoPagamentoDAO::gravarMovipag(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                                          const QString& TipoMov)
{
    TMovipag m;
    m.SetCodempresa(Condicao.GetCodEmpresa());
    m.SetTipodocto(Parcela.GetTipoDocto());
    m.SetCoddocto(Parcela.GetCodDocto());
    m.SetCodfornec(Condicao.GetCodCliente());
    m.SetNumord(Condicao.GetNumOrd());
    m.SetTipomov(TipoMov);
    m.SetDt_movimento(dia(Condicao.GetDtMovimento()));
    m.SetDt_vencimento(dia(Parcela.GetVencimento()));
    m.SetValormov(Parcela.GetValor());
    m.SetContacxa(Condicao.GetContaCxa());
    m.SetUsuario(Condicao.GetUsuario());
    m.SetDatahora(dia(Condicao.GetDtMovimento()).toString(QStringLiteral("ddMMyyyyhhmm")));
    m.SetCodoper(estado_->Opentdocpagar);
    m.SetCodformapgto(estado_->CodForma);
    TMovipagDao(conexao_).Inserir(m);
}
