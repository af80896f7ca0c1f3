/*
 * Drives the exchange item dialog: controls are read and written by name through the view, while
 * reasons, serials and lots sit in in-memory data sets. FormCreate has to run first, because the
 * Iniciar entries rely on the parameters, decimals and reason list it loads. One of those entries
 * then fills the screen, and the field and grid handlers keep the controls and data sets in step.
 * btnOkClick runs the checks in order, asks for a release when the credit differs from the unit
 * value, stores the chosen serials or lots and closes. Resultado and TomarComplementos then hand
 * over what was entered.
 */
#include "sales/exchanges/detalhe_troca.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "params/vendas/paramtrocas.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "sales/exchanges/consultas_trocas_detalhe.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/visao_detalhe_troca.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The same pair marks a serial row, the state of chkTodasSeries and the sold-in-fractions flag.
// Comparisons are exact, so a lowercase or empty value matches neither.
const QString kDetalheMarcado = u"S"_s;
const QString kDetalheDesmarcado = u"N"_s;

// The decimals a number pattern shows: the characters after its first ".".
int detalheTrocaCasas(const QString& Mascara)
{
    // "#,##0.00" has 8 characters and its "." at index 5, so 8 - 5 - 1 = 2 decimals; "####0" has
    // no "." and gives 0. Anything after the "." counts, so a pattern must end with its decimals.
    const qsizetype ponto = Mascara.indexOf(u'.');
    return ponto < 0 ? 0 : static_cast<int>(Mascara.size() - ponto - 1);
}

// A number as text of 15 significant digits, the way quantities summed from
// several rows are compared.
QString detalheTrocaTexto15(double Valor)
{
    // Fifteen digits drop the noise of binary sums: 0.1 + 0.2 becomes "0.3", the same text as 0.3
    // itself.
    return QString::number(Valor, 'g', 15);
}

// The row of the data set whose field holds Valor (compared as text); the
// cursor stays there. False, the cursor unchanged, when none.
bool detalheTrocaLocalizar(TClientDataSet& DataSet, const QString& Campo, const QString& Valor)
{
    // A data set not yet created counts as one without the value, so callers need no test of their
    // own.
    if (!DataSet.Active())
        return false;
    const int campo = DataSet.FieldByName(Campo).Index();
    for (int linha = 0; linha < DataSet.RecordCount(); ++linha)
        if (DataSet.ValorNaLinha(linha, campo).toString() == Valor) {
            // Rows are read from 0 but the record number starts at 1, hence the + 1. With
            // duplicates the first row wins.
            DataSet.SetRecNo(linha + 1);
            return true;
        }
    return false;
}

// A failure of an entry or of a step of the dialog goes up as a new one:
// its text, a line break and its class name.
[[noreturn]] void detalheTrocaFalha(const std::exception& Causa)
{
    // Being noreturn, this call can end the catch blocks of methods that return a value, with no
    // return after it.
    throw Exception(MensagemDe(Causa) + u"\r"_s + NomeClasseDe(Causa));
}

}  // namespace

// No control is touched and no query runs here; both wait for FormCreate. The fields are declared
// at once because the data sets are later created and looked up by these names.
TDetalheTroca::TDetalheTroca(IVisaoDetalheTroca& Visao, TSQLConnection* Conexao) : v_(Visao), conexao_(Conexao)
{
    declararCampos();
}

TDetalheTroca::~TDetalheTroca() = default;

void TDetalheTroca::declararCampos()
{
    // The order of the fields is a contract: AppendRecord fills them by position, reasons are read
    // as column 0 (id) and 1 (text), and the grid handlers take column 2 of the lots as Qtdetroca.
    // Moving a field means changing those places too.
    cdsMotivos.AddField(u"IdMotivo"_s);
    cdsMotivos.AddField(u"Motivo"_s);
    cdsSeries.AddField(u"Marcador"_s);
    cdsSeries.AddField(u"NumSerie"_s).DisplayLabel = u"Número de Série"_s;
    cdsLotes.AddField(u"Codlote"_s).DisplayLabel = u"Lote"_s;
    cdsLotes.AddField(u"Qtdevendida"_s).DisplayLabel = u"Qtde.Venda"_s;
    cdsLotes.AddField(u"Qtdetroca"_s).DisplayLabel = u"Qtde.Troca"_s;
    // Both quantities with two decimals for a product sold in fractions,
    // whole otherwise.
    for (const QString& campo : {u"Qtdevendida"_s, u"Qtdetroca"_s})
        cdsLotes.FieldByName(campo).OnGetText = [this](TCampoMemoria& Campo, QString& Texto, bool) {
            // The flag is read each time a text is asked for, not when the handler is set, so
            // IniciarComplementos can still decide it afterwards. Any value but "S", the empty one
            // included, shows whole numbers.
            Texto = formatarMascara(FFracionado == kDetalheMarcado ? u"#,##0.00"_s : u"#,##0"_s, Campo.AsFloat());
        };
}

// Falls back to whole quantities while the parameters are not loaded or their pattern is empty, so
// FCasasQtde is then 0.
QString TDetalheTroca::mascaraQuant() const
{
    const QString m = FParamTrocas ? FParamTrocas->GetMascaraQuant() : QString();
    return m.isEmpty() ? u"####0"_s : m;
}

// Same fallback as for quantities, but with two decimals.
QString TDetalheTroca::mascaraValor() const
{
    const QString m = FParamTrocas ? FParamTrocas->GetMascaraValor() : QString();
    return m.isEmpty() ? u"####0.00"_s : m;
}

// Empty or unreadable text counts as 0. A check that must tell empty from zero has to look at the
// text itself, as ValidaQuantidade does.
double TDetalheTroca::valorCampo(const QString& Controle) const
{
    return formatoBR::lerNumero(v_.Texto(Controle).trimmed()).value_or(0);
}

// The number goes through the pattern and is read back before it is written with FCasasQtde
// decimals, so the field never carries more precision than the pattern shows.
QString TDetalheTroca::textoQuant(double Valor) const
{
    return formatoBR::numero(FValorTexto(formatarMascara(mascaraQuant(), Valor)), FCasasQtde, false);
}

// --- creation and entries ---------------------------------------------------

void TDetalheTroca::FormCreate()
{
    // When no parameters are found a default object takes their place, because the Iniciar entries
    // and the credit checks use FParamTrocas without testing it.
    FParamTrocas = TParamtrocasDao(conexao_).Busca();
    if (!FParamTrocas)
        FParamTrocas = std::make_unique<TParamtrocas>();
    const bool alteraCredito = FParamTrocas->GetAlteracreditoitem() > 0;
    v_.Mostrar(u"lblVlrCredito"_s, alteraCredito);
    v_.Mostrar(u"edtVlrCredito"_s, alteraCredito);
    // Hidden until mostraValores shows four decimals, the case its message explains.
    v_.Mostrar(u"btnCasasDecimais"_s, false);
    carregaMotivos();
    // The patterns come from FParamTrocas, so the decimals can only be counted after it is loaded.
    // The Iniciar entries use both counts.
    FCasasValor = detalheTrocaCasas(mascaraValor());
    FCasasQtde = detalheTrocaCasas(mascaraQuant());
    v_.DefinirDecimais(u"edtQtdeTroca"_s, FCasasQtde);
    v_.DefinirDecimais(u"edtVlrUnitario"_s, FCasasValor);
    v_.DefinirDecimais(u"edtVlrCredito"_s, FCasasValor);
    QString nivel;
    // Only the level "0" disables the button that opens the reasons register; any other text
    // leaves it enabled.
    FNivelAcessoForm(u"FRMMOTIVOSTROCAS"_s, nivel);
    v_.Habilitar(u"BtIncluiMotivo"_s, nivel != u"0"_s);
}

void TDetalheTroca::carregaMotivos()
{
    // A reason chosen stays chosen when the list is read again.
    QString escolhido;
    // On the first load the data set is still inactive, so the combo is not asked for its index
    // and nothing is restored.
    if (const int atual = cdsMotivos.Active() ? v_.Indice(u"cmbMotivos"_s) : -1;
        atual >= 0 && atual < cdsMotivos.RecordCount())
        escolhido = cdsMotivos.ValorNaLinha(atual, 0).toString();
    cdsMotivos.Close();
    cdsMotivos.CreateDataSet();
    QStringList descricoes;
    for (const auto& [id, motivo] : TConsultasTrocasDetalhe(conexao_).Motivos()) {
        // Rows and combo items are added in the same order, so combo index i is always row i. The
        // other reason handlers depend on this.
        cdsMotivos.AppendRecord({id, motivo});
        descricoes << motivo;
    }
    v_.DefinirItens(u"cmbMotivos"_s, descricoes);
    const bool achou = !escolhido.isEmpty() && detalheTrocaLocalizar(cdsMotivos, u"IdMotivo"_s, escolhido);
    // The record number starts at 1 and the combo at 0: a reason found on record 3 selects index
    // 2. If the former choice is gone from the list, nothing is selected.
    v_.DefinirIndice(u"cmbMotivos"_s, achou ? cdsMotivos.RecNo() - 1 : -1);
    cdsMotivos.First();
}

void TDetalheTroca::mostraQuantidades(double Quantidade, double QtdeDisponivel)
{
    const QString disponivel = formatarMascara(mascaraQuant(), QtdeDisponivel);
    // The limit is read back from the formatted text, so ValidaQuantidade compares against the
    // very number shown in lblSaldo, not a more precise one behind it.
    FQtdeDisponivel = FValorTexto(disponivel);
    v_.DefinirTexto(u"edtQtdeTroca"_s, textoQuant(Quantidade));
    v_.DefinirTexto(u"lblSaldo"_s, disponivel);
}

// With four decimals the values skip the parameter's pattern: 3.33333 shows as 3,3333, where a
// pattern of "####0.00" would leave 3,33. FCasasValor stays as it was; only the two fields change
// their decimals.
void TDetalheTroca::mostraValores(bool QuatroCasas, double ValorUnitario, double ValorCredito)
{
    if (QuatroCasas) {
        v_.DefinirDecimais(u"edtVlrUnitario"_s, 4);
        v_.DefinirDecimais(u"edtVlrCredito"_s, 4);
        v_.DefinirTexto(u"edtVlrUnitario"_s, formatoBR::numero(ValorUnitario, 4, false));
        v_.DefinirTexto(u"edtVlrCredito"_s, formatoBR::numero(ValorCredito, 4, false));
        v_.Mostrar(u"btnCasasDecimais"_s, true);
        return;
    }
    // Rounds through the value pattern first, as textoQuant does for quantities. The fields keep
    // the decimals FormCreate gave them.
    const auto arredondado = [this](double Valor) {
        return formatoBR::numero(FValorTexto(formatarMascara(mascaraValor(), Valor)), FCasasValor, false);
    };
    v_.DefinirTexto(u"edtVlrUnitario"_s, arredondado(ValorUnitario));
    v_.DefinirTexto(u"edtVlrCredito"_s, arredondado(ValorCredito));
}

void TDetalheTroca::mostraJustificativa(const QString& Justificativa)
{
    // Like typing, a new text counts down what is left.
    if (v_.Texto(u"edtJustificativa"_s) == Justificativa)
        return;
    v_.DefinirTexto(u"edtJustificativa"_s, Justificativa);
    edtJustificativaChange();
}

void TDetalheTroca::preselecionaMotivo(const QString& CodMotivo)
{
    // Text that is not a number becomes -1, meaning no reason. Only the member changes here;
    // selecionaMotivoInicial puts it on the screen.
    FIdMotivo = conversaoTexto::lerInteiro(CodMotivo).value_or(-1);
}

void TDetalheTroca::selecionaMotivoInicial()
{
    // A reason not in the list is no error: nothing is chosen.
    const QString id = QString::number(FIdMotivo);
    const bool achou = detalheTrocaLocalizar(cdsMotivos, u"IdMotivo"_s, id);
    // Code and combo are set together: reason 7 on the second row gives the text "7" and index 1,
    // while one not found leaves both empty.
    v_.DefinirTexto(u"edtCodMotivo"_s, achou ? id : QString());
    v_.DefinirIndice(u"cmbMotivos"_s, achou ? cdsMotivos.RecNo() - 1 : -1);
}

// Entry for an item without serial or lot tabs.
void TDetalheTroca::IniciarDetalhe(const IDetalheTroca::TDetalhe& Detalhe, const QString& TipoPedido,
                                   double QtdeDisponivel, double ValorUnitario, const QString& CodProd)
{
    mostraQuantidades(Detalhe.Quantidade, QtdeDisponivel);
    // The pattern's decimals are used only when GetCONSIDERAACRESCIMO is on and the order type is
    // "55". With the parameter off, or with another order type, the values show four decimals.
    mostraValores(!FParamTrocas->GetCONSIDERAACRESCIMO() || TipoPedido != u"55"_s, ValorUnitario,
                  Detalhe.ValorCredito);
    // With both flags off, btnOkClick closes as soon as the common checks pass, with no serials or
    // lots to compare.
    abaSeries_ = abaLotes_ = false;
    v_.AjustaForm(false, false);
    preselecionaMotivo(Detalhe.CodMotivo);
    mostraJustificativa(Detalhe.Justificativa);
    FCodProd = CodProd;
    // Here only a positive id is looked up; otherwise the reason controls are left as they are.
    // The other two entries skip just -1.
    if (FIdMotivo > 0)
        selecionaMotivoInicial();
}

// Entry for an item with serials, lots or both. The result tells whether there is something to
// choose: each load sets FPossuiComplemento, and with both flags on the lots load last, so their
// outcome is the one returned.
bool TDetalheTroca::IniciarComplementos(const IDetalheTroca::TDetalhe& Detalhe,
                                        const IDetalheTroca::TOrigemComplementos& Origem)
{
    // Set before the lots are loaded, since their quantities are formatted by this flag and
    // grdLotesColExit refuses fractions by it.
    FFracionado = Origem.Fracionado;
    mostraQuantidades(Detalhe.Quantidade, Origem.QtdeDisponivel);
    // Unlike IniciarDetalhe, the order type plays no part here: the parameter alone chooses
    // between four decimals and the pattern.
    mostraValores(!FParamTrocas->GetCONSIDERAACRESCIMO(), Origem.ValorUnitario, Detalhe.ValorCredito);
    FCodProd = Origem.CodProd;
    mostraJustificativa(Detalhe.Justificativa);
    preselecionaMotivo(Detalhe.CodMotivo);
    if (FIdMotivo != -1)
        selecionaMotivoInicial();
    cdsSeries.FieldByName(u"Marcador"_s).DisplayLabel = u" "_s;
    abaSeries_ = Origem.ControlaSerie;
    abaLotes_ = Origem.ControlaLote;
    v_.AjustaForm(abaSeries_, abaLotes_);
    if (Origem.ControlaSerie)
        CarregaSeries(Origem);
    if (Origem.ControlaLote)
        CarregaLotes(Origem);
    return FPossuiComplemento;
}

// Entry for choosing only the reason and its justification. Quantity and values are hidden but
// still filled, because btnOkClick reads and checks them as in the other entries.
void TDetalheTroca::IniciarMotivo(const QString& CodMotivo, const QString& CodProd, double ValorUnitario,
                                  double Quantidade, const QString& Justificativa)
{
    // The quantity is its own limit, so the hidden field does not exceed what is available.
    FQtdeDisponivel = Quantidade;
    v_.DefinirTexto(u"edtQtdeTroca"_s, formatoBR::numero(Quantidade, FCasasQtde, false));
    v_.DefinirTexto(u"edtVlrUnitario"_s, formatoBR::numero(ValorUnitario, FCasasValor, false));
    // The credit gets the unit value, so the two fields hold equal text and btnOkClick asks for no
    // release.
    v_.DefinirTexto(u"edtVlrCredito"_s, formatoBR::numero(ValorUnitario, FCasasValor, false));
    for (const QString& c : {u"lblLabelSaldo"_s, u"lblSaldo"_s, u"lblQtdeTroca"_s, u"edtQtdeTroca"_s,
                             u"lblVlrUnitario"_s, u"edtVlrUnitario"_s, u"lblVlrCredito"_s, u"edtVlrCredito"_s})
        v_.Mostrar(c, false);
    FCodProd = CodProd;
    abaSeries_ = abaLotes_ = false;
    v_.AjustaForm(false, false);
    preselecionaMotivo(CodMotivo);
    mostraJustificativa(Justificativa);
    if (FIdMotivo != -1)
        selecionaMotivoInicial();
}

// Everything comes from the controls as they stand, so numbers that cannot be read come back as 0.
// The code is taken from its field and the description from the combo, which ValidaMotivo brings
// into agreement.
IDetalheTroca::TDetalhe TDetalheTroca::Resultado() const
{
    IDetalheTroca::TDetalhe r;
    r.Quantidade = valorCampo(u"edtQtdeTroca"_s);
    r.ValorCredito = valorCampo(u"edtVlrCredito"_s);
    r.CodMotivo = v_.Texto(u"edtCodMotivo"_s);
    const int motivo = v_.Indice(u"cmbMotivos"_s);
    if (motivo >= 0 && motivo < cdsMotivos.RecordCount())
        r.DescMotivo = cdsMotivos.ValorNaLinha(motivo, 1).toString();
    // Filled only when LiberaAlteracaoCredito accepted another user's release; a credit the
    // current user may change leaves it alone.
    r.UsuarioLiberacao = FUsuarioLiberacao;
    r.Justificativa = v_.Texto(u"edtJustificativa"_s);
    return r;
}

// Moves the lists out, so ownership passes to the caller and a second call returns them null.
// btnOkClick fills at most one of the two.
IDetalheTroca::TComplementos TDetalheTroca::TomarComplementos()
{
    IDetalheTroca::TComplementos c;
    c.Lotes = std::move(lotesEscolhidos_);
    c.Series = std::move(seriesEscolhidas_);
    return c;
}

// --- serials and lots of the item -----------------------------------------

void TDetalheTroca::CarregaSeries(const IDetalheTroca::TOrigemComplementos& Origem)
{
    try {
        // Assumed true from the start; semSeries turns it back when the search ends with nothing.
        FPossuiComplemento = true;
        const QString filial = sessaoAtual::codigoFilial();
        TTrocaBO* bo = TTrocaBO::getInstancia();
        auto disponiveis =
            bo->RetornaSeriesDisponiveis(Origem.CodProd, filial, Origem.IdItem, Origem.CodPedido, Origem.TipoPedido);
        // Serials this exchange already holds are fetched apart, since they are listed beside the
        // available ones and can be the only ones found.
        auto trocadas =
            bo->RetornaSeriesTroca(filial, Origem.CodPedido, Origem.TipoPedido, Origem.CodProd, Origem.IdTroca);
        // Common ending when nothing is found: warn, block OK and report no complement, which
        // IniciarComplementos returns.
        const auto semSeries = [this] {
            TMessageUtil::MostrarAlerta(u"Nenhuma série disponível para esse produto nesse pedido."_s);
            v_.Habilitar(u"btnOk"_s, false);
            FPossuiComplemento = false;
        };
        if (!disponiveis) {
            // Nothing available under the order: the search is repeated under the fiscal document.
            // These are copies because the order may have to replace them, with item 0 when its
            // type is "55".
            QString tipoFiscal = Origem.TipoDoctoFiscal;
            QString doctoFiscal = Origem.DoctoFiscal;
            int idItem = Origem.IdItem;
            // Without a fiscal document the order itself stands for it.
            if (tipoFiscal.trimmed().isEmpty() && doctoFiscal.trimmed().isEmpty()) {
                tipoFiscal = Origem.TipoPedido;
                doctoFiscal = Origem.CodPedido;
                if (Origem.TipoPedido == u"55"_s)
                    idItem = 0;
            }
            if (tipoFiscal.trimmed().isEmpty() && doctoFiscal.trimmed().isEmpty()) {
                semSeries();
                return;
            }
            disponiveis = bo->RetornaSeriesDisponiveis(Origem.CodProd, filial, idItem, doctoFiscal, tipoFiscal);
            // The exchange's own serials are looked up under the second document only if both
            // earlier lists are missing; serials already found under the order are kept.
            if (!disponiveis && !trocadas) {
                trocadas = bo->RetornaSeriesTroca(filial, doctoFiscal, tipoFiscal, Origem.CodProd, Origem.IdTroca);
                if (!trocadas) {
                    semSeries();
                    return;
                }
            }
        }
        if (!cdsSeries.Active())
            cdsSeries.CreateDataSet();
        for (const auto* lista : {disponiveis.get(), trocadas.get()})
            if (lista)
                for (const TTroca_item_complemento_serie* s : lista->Itens())
                    cdsSeries.AppendRecord({kDetalheDesmarcado, s->GetCodserie()});
        // Serials chosen before, handed in by the caller, are marked again; those no longer listed
        // are skipped. The loop leaves the caller's cursor at the end.
        if (TClientDataSet* escolhidos = Origem.Escolhidos; escolhidos && escolhidos->Active() && !escolhidos->IsEmpty())
            for (escolhidos->First(); !escolhidos->Eof(); escolhidos->Next())
                if (detalheTrocaLocalizar(cdsSeries, u"NumSerie"_s,
                                          escolhidos->FieldByName(u"NUMSERIE"_s).AsString())) {
                    cdsSeries.Edit();
                    cdsSeries.FieldByName(u"Marcador"_s).SetValue(kDetalheMarcado);
                    cdsSeries.Post();
                }
        // Marking all makes sense only with two or more serials, so a single row disables the box.
        v_.Habilitar(u"chkTodasSeries"_s, cdsSeries.RecordCount() > 1);
        cdsSeries.First();
    } catch (const std::exception& e) {
        detalheTrocaFalha(e);
    }
}

void TDetalheTroca::CarregaLotes(const IDetalheTroca::TOrigemComplementos& Origem)
{
    try {
        FPossuiComplemento = true;
        const QString filial = sessaoAtual::codigoFilial();
        TTrocaBO* bo = TTrocaBO::getInstancia();
        // The lots are sought under the order first and, if none come, under the fiscal document.
        // Unlike the serials, the order does not stand in for a missing document: with type and
        // number both blank the search ends.
        auto disponiveis =
            bo->RetornaLotesDisponiveis(Origem.CodProd, filial, Origem.IdItem, Origem.CodPedido, Origem.TipoPedido);
        const auto trocados = bo->RetornaLotesItemTroca(Origem.IdTroca, Origem.CodProd, Origem.IdItemTroca);
        const auto semLotes = [this] {
            TMessageUtil::MostrarAlerta(u"Nenhum lote disponível para esse produto nesse pedido."_s);
            v_.Habilitar(u"btnOk"_s, false);
            FPossuiComplemento = false;
        };
        // A null list and an empty one both count as no lots.
        if (!disponiveis || disponiveis->Count() == 0) {
            if (Origem.TipoDoctoFiscal.trimmed().isEmpty() && Origem.DoctoFiscal.trimmed().isEmpty()) {
                semLotes();
                return;
            }
            disponiveis = bo->RetornaLotesDisponiveis(Origem.CodProd, filial, Origem.IdItem, Origem.DoctoFiscal,
                                                      Origem.TipoDoctoFiscal);
            if (!disponiveis || disponiveis->Count() == 0) {
                semLotes();
                return;
            }
        }
        if (!cdsLotes.Active())
            cdsLotes.CreateDataSet();
        // Each lot starts with nothing exchanged; the values follow the field order of
        // declararCampos.
        for (const TTroca_item_complemento_lote* l : disponiveis->Itens())
            cdsLotes.AppendRecord({l->GetCodlote(), l->GetQuantidadeDisponivel(), 0.0});
        // What this exchange row already holds was left out of the lot's
        // available quantity: it counts there again.
        if (trocados)
            for (const TTroca_item_complemento_lote* l : trocados->Itens())
                if (detalheTrocaLocalizar(cdsLotes, u"Codlote"_s, l->GetCodlote())) {
                    cdsLotes.Edit();
                    // With 3 still available and 2 already in this exchange row, the limit becomes
                    // 5 and the exchanged quantity 2. Without the sum, keeping a quantity already
                    // recorded could be refused as too large.
                    cdsLotes.FieldByName(u"Qtdevendida"_s)
                        .SetValue(cdsLotes.FieldByName(u"Qtdevendida"_s).AsFloat() + l->GetQuantidade());
                    cdsLotes.FieldByName(u"Qtdetroca"_s).SetValue(l->GetQuantidade());
                    cdsLotes.Post();
                }
        // Runs after the recorded quantities, so what the caller last chose replaces them. Only
        // the exchanged quantity changes; the limit worked out above stays.
        if (TClientDataSet* escolhidos = Origem.Escolhidos; escolhidos && escolhidos->Active() && !escolhidos->IsEmpty())
            for (escolhidos->First(); !escolhidos->Eof(); escolhidos->Next())
                if (detalheTrocaLocalizar(cdsLotes, u"Codlote"_s, escolhidos->FieldByName(u"Codlote"_s).AsString())) {
                    cdsLotes.Edit();
                    cdsLotes.FieldByName(u"Qtdetroca"_s).SetValue(escolhidos->FieldByName(u"QtdeLote"_s).AsFloat());
                    cdsLotes.Post();
                }
        cdsLotes.First();
    } catch (const std::exception& e) {
        detalheTrocaFalha(e);
    }
}

// Collects the marked serials by row number, which leaves the cursor and the grid's selection
// where they are. The list is created at the first mark, so null, not an empty list, means none.
std::unique_ptr<TColTroca_item_complemento_serie> TDetalheTroca::RetornaSeries()
{
    try {
        std::unique_ptr<TColTroca_item_complemento_serie> lista;
        const int marcador = cdsSeries.FieldByName(u"Marcador"_s).Index();
        const int numSerie = cdsSeries.FieldByName(u"NumSerie"_s).Index();
        for (int linha = 0; linha < cdsSeries.RecordCount(); ++linha) {
            if (cdsSeries.ValorNaLinha(linha, marcador).toString() != kDetalheMarcado)
                continue;
            if (!lista)
                lista = std::make_unique<TColTroca_item_complemento_serie>();
            auto* s = new TTroca_item_complemento_serie;
            s->SetCodserie(cdsSeries.ValorNaLinha(linha, numSerie).toString());
            lista->Add(s);
        }
        return lista;
    } catch (const std::exception& e) {
        detalheTrocaFalha(e);
    }
}

// Works as RetornaSeries does, but a lot counts as chosen when its quantity is not zero. Null
// means every lot is at zero.
std::unique_ptr<TColTroca_item_complemento_lote> TDetalheTroca::RetornaLotes()
{
    try {
        std::unique_ptr<TColTroca_item_complemento_lote> lista;
        const int codLote = cdsLotes.FieldByName(u"Codlote"_s).Index();
        const int qtdeTroca = cdsLotes.FieldByName(u"Qtdetroca"_s).Index();
        for (int linha = 0; linha < cdsLotes.RecordCount(); ++linha) {
            const double quantidade = cdsLotes.ValorNaLinha(linha, qtdeTroca).toDouble();
            if (quantidade == 0)
                continue;
            if (!lista)
                lista = std::make_unique<TColTroca_item_complemento_lote>();
            auto* l = new TTroca_item_complemento_lote;
            l->SetCodlote(cdsLotes.ValorNaLinha(linha, codLote).toString());
            l->SetQuantidade(quantidade);
            lista->Add(l);
        }
        return lista;
    } catch (const std::exception& e) {
        detalheTrocaFalha(e);
    }
}

// --- checks -----------------------------------------------------------------

bool TDetalheTroca::ValidaValorCredito()
{
    // An equal or lower credit passes here; that a lower one needs permission is decided in
    // btnOkClick.
    if (valorCampo(u"edtVlrCredito"_s) > valorCampo(u"edtVlrUnitario"_s)) {
        TMessageUtil::MostrarAlerta(
            u"O \"Valor Crédito Unitário\" não pode ser maior que o \"Valor Unitário\"."_s);
        v_.Focar(u"edtVlrCredito"_s);
        return false;
    }
    return true;
}

bool TDetalheTroca::ValidaQuantidade()
{
    const QString campo = u"edtQtdeTroca"_s;
    // Tested on the text, because valorCampo would turn an empty field into 0 and the wrong
    // message would show.
    if (v_.Texto(campo).trimmed().isEmpty()) {
        v_.DefinirTexto(campo, formatoBR::numero(0, FCasasQtde, false));
        TMessageUtil::MostrarAlerta(u"A quantidade de troca não pode ser vazia."_s);
        v_.Focar(campo);
        return false;
    }
    // The field is rewritten as the pattern shows it before the tests, so the number checked is
    // the one the user sees and the one Resultado later reads.
    const QString texto = textoQuant(valorCampo(campo));
    v_.DefinirTexto(campo, texto);
    const double quantidade = FValorTexto(texto);
    // Clears and focuses the field and always returns false, so each test can return it directly.
    // An empty message shows no alert.
    const auto recusa = [&](const QString& Mensagem) {
        if (!Mensagem.isEmpty())
            TMessageUtil::MostrarAlerta(Mensagem);
        v_.DefinirTexto(campo, QString());
        v_.Focar(campo);
        return false;
    };
    // Both sides are rounded to two decimals, so binary noise cannot refuse the full available
    // quantity: 2.5 of 2.5 passes, 2.51 does not.
    if (FArredondaFormato(2, FQtdeDisponivel) < FArredondaFormato(2, quantidade))
        return recusa(u"A quantidade da troca não pode ser maior que a quantidade disponível."_s);
    if (quantidade <= 0)
        return recusa(u"A quantidade da troca não pode ser menor ou igual a zero."_s);
    if (!FValidaFracionado(FCodProd, texto))
        return recusa(QString());
    return true;
}

bool TDetalheTroca::ValidaMotivo()
{
    const QString campo = u"edtCodMotivo"_s;
    const QString texto = v_.Texto(campo).trimmed();
    // An empty code is accepted so that the field can be left blank; btnOkClick refuses it on its
    // own.
    if (texto.isEmpty())
        return true;
    // The lookup compares texts, so "007" is first turned into "7" to match the id in the list.
    const QString id = QString::number(conversaoTexto::converterInteiro(texto));
    v_.DefinirTexto(campo, id);
    if (detalheTrocaLocalizar(cdsMotivos, u"IdMotivo"_s, id)) {
        v_.DefinirIndice(u"cmbMotivos"_s, cdsMotivos.RecNo() - 1);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Motivo de troca não encontrado."_s);
    v_.DefinirTexto(campo, QString());
    v_.Focar(campo);
    return false;
}

bool TDetalheTroca::temPermissaoCredito(const QString& Usuario) const
{
    // A user without a permission record is treated as not permitted; only the value 1 grants it.
    const auto permissao = TPermissaousuariotrocaDAO(conexao_).RetornaPermissaoUsuario(Usuario);
    return permissao && permissao->GetAlterarcreditodoitem() == 1;
}

// Decides whether a credit different from the unit value may stand. Parameter 0 accepts it
// outright, 1 accepts it if the current user has the permission, and otherwise a release by a
// permitted user is needed. A refused or cancelled release returns false.
bool TDetalheTroca::LiberaAlteracaoCredito()
{
    try {
        const int alteraCredito = FParamTrocas->GetAlteracreditoitem();
        if (alteraCredito == 0)
            return true;
        if (alteraCredito == 1 && temPermissaoCredito(sessaoAtual::nomeUsuario()))
            return true;
        const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(false);
        if (!liberacao.Liberado)
            return false;
        if (temPermissaoCredito(liberacao.UsuarioLiberacao)) {
            // Kept only after the permission is confirmed, so a user without it never reaches
            // Resultado.
            FUsuarioLiberacao = liberacao.UsuarioLiberacao;
            return true;
        }
        TMessageUtil::MostrarAlerta(
            u"O usuário informado não está autorizado a alterar o credito gerado para um item de troca."_s);
        return false;
    } catch (const std::exception& e) {
        detalheTrocaFalha(e);
    }
}

bool TDetalheTroca::ConfereSeries()
{
    const int marcador = cdsSeries.FieldByName(u"Marcador"_s).Index();
    int marcadas = 0;
    for (int linha = 0; linha < cdsSeries.RecordCount(); ++linha)
        if (cdsSeries.ValorNaLinha(linha, marcador).toString() == kDetalheMarcado)
            ++marcadas;
    // Two marked rows match a quantity of "2,00". A fractional quantity can never match, since the
    // count is whole.
    return static_cast<double>(marcadas) == valorCampo(u"edtQtdeTroca"_s);
}

bool TDetalheTroca::ConfereLotes()
{
    // The lots' sum and the quantity, both rounded as the quantity pattern
    // shows them, compared as texts: 1.5 and 0.5 make 2, whatever the
    // binary noise of the sum.
    const int qtdeTroca = cdsLotes.FieldByName(u"Qtdetroca"_s).Index();
    double soma = 0;
    for (int linha = 0; linha < cdsLotes.RecordCount(); ++linha)
        soma += cdsLotes.ValorNaLinha(linha, qtdeTroca).toDouble();
    return detalheTrocaTexto15(FArredondaFormato(FCasasQtde, soma))
           == detalheTrocaTexto15(FArredondaFormato(FCasasQtde, valorCampo(u"edtQtdeTroca"_s)));
}

// Checks only the lot under the cursor. With a limit of 5, a previous quantity of 2 and 6 typed,
// the row goes back to 2, the value cdsLotesQtdetrocaSetText saved before writing. No lots at all
// passes.
bool TDetalheTroca::ValidaQuantidadeLote()
{
    if (!cdsLotes.Active() || cdsLotes.IsEmpty())
        return true;
    if (FArredondaFormato(2, cdsLotes.FieldByName(u"Qtdevendida"_s).AsFloat())
        < FArredondaFormato(2, cdsLotes.FieldByName(u"Qtdetroca"_s).AsFloat())) {
        TMessageUtil::MostrarAlerta(u"Quantidade maior que a disponível para troca."_s);
        cdsLotes.Edit();
        cdsLotes.FieldByName(u"Qtdetroca"_s).SetValue(qtdeLoteAnterior_);
        cdsLotes.Post();
        v_.FocarColuna(u"grdLotes"_s, 2);
        return false;
    }
    return true;
}

// --- buttons ------------------------------------------------------------------

void TDetalheTroca::btnOkClick()
{
    // The order matters: evaluation stops at the first failure, so one message shows and the focus
    // stays on that field.
    if (!ValidaValorCredito() || !ValidaQuantidade() || !ValidaMotivo())
        return;
    if (v_.Texto(u"edtCodMotivo"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Motivo da troca não pode ficar em branco."_s);
        v_.Focar(u"edtCodMotivo"_s);
        return;
    }
    // The user's own permission counts only when the parameter is exactly 1, the same rule
    // LiberaAlteracaoCredito applies.
    const bool permitido = FParamTrocas->GetAlteracreditoitem() == 1
                           && temPermissaoCredito(sessaoAtual::nomeUsuario());
    // Both texts are read as numbers, so 10,0 and 10,00 are equal and ask for no release.
    if (valorCampo(u"edtVlrCredito"_s) != valorCampo(u"edtVlrUnitario"_s) && !permitido) {
        TMessageUtil::MostrarAlerta(u"O valor de crédito está diferente do valor que o item foi vendido, \r"
                                    "informe usuário e senha para autorizar essa operação."_s);
        if (!LiberaAlteracaoCredito()) {
            v_.Focar(u"edtVlrCredito"_s);
            return;
        }
    }
    if (!abaSeries_ && !abaLotes_) {
        v_.Fechar(true);
        return;
    }
    // With both tabs, both must agree with the quantity; the lots are what
    // goes back.
    if (abaSeries_ && !ConfereSeries()) {
        TMessageUtil::MostrarAlerta(u"Informe a mesma quantidade de series e itens."_s);
        v_.FocarColuna(u"grdSeries"_s, 0);
        return;
    }
    if (abaLotes_ && !ConfereLotes()) {
        TMessageUtil::MostrarAlerta(u"Informe a mesma quantidade de lotes e itens."_s);
        v_.FocarColuna(u"grdLotes"_s, 2);
        return;
    }
    if (abaLotes_) {
        // Drops serials left from an earlier attempt, so only the lots are handed over. A null
        // list keeps the dialog open.
        seriesEscolhidas_.reset();
        lotesEscolhidos_ = RetornaLotes();
        if (lotesEscolhidos_)
            v_.Fechar(true);
        return;
    }
    lotesEscolhidos_.reset();
    seriesEscolhidas_ = RetornaSeries();
    if (seriesEscolhidas_)
        v_.Fechar(true);
}

// Returns to the proposed state: no reason, the full available quantity and a credit equal to the
// unit value, which needs no release. Serials are unmarked and lot quantities zeroed, but the rows
// stay.
void TDetalheTroca::btnLimparClick()
{
    v_.DefinirTexto(u"edtCodMotivo"_s, QString());
    v_.DefinirIndice(u"cmbMotivos"_s, -1);
    mostraJustificativa(QString());
    v_.DefinirTexto(u"edtQtdeTroca"_s, textoQuant(FQtdeDisponivel));
    v_.DefinirTexto(u"edtVlrCredito"_s, v_.Texto(u"edtVlrUnitario"_s));
    v_.Focar(u"edtQtdeTroca"_s);
    if (cdsSeries.Active())
        defineMarcaTodas(false);
    if (cdsLotes.Active()) {
        // The loop moves the cursor, so the current record is noted and restored. Record numbers
        // start at 1, so 0 means there is nothing to return to.
        const int atual = cdsLotes.RecNo();
        for (cdsLotes.First(); !cdsLotes.Eof(); cdsLotes.Next()) {
            cdsLotes.Edit();
            cdsLotes.FieldByName(u"Qtdetroca"_s).SetValue(0.0);
            cdsLotes.Post();
        }
        if (atual > 0)
            cdsLotes.SetRecNo(atual);
    }
}

void TDetalheTroca::btnSairClick() { v_.Fechar(false); }

void TDetalheTroca::BtIncluiMotivoClick()
{
    // The reasons are read again also when the register failed.
    try {
        const auto& registro = Registro<TTelaMotivosTrocas>::atual();
        if (!registro)
            registroDetalhe::naoImplementada();
        registro();
    } catch (...) {
        carregaMotivos();
        throw;
    }
    carregaMotivos();
}

void TDetalheTroca::btnCasasDecimaisClick()
{
    TMessageUtil::MostrarInformacao(
        u"Quando o parâmetro \"Desconsidera desconto do cabeçalho da venda\" estiver desmarcado, os campos "
        "\"Valor Unitário\" e \"Valor Crédito Unitário\" serão apresentados com 4 casas decimais para evitar "
        "divergências de arredondamento do rateio dos descontos nos itens."_s);
}

// --- fields -------------------------------------------------------------------

void TDetalheTroca::edtQtdeTrocaExit()
{
    // Checked only when Enter was the last key. Left in any other way, the text stays as typed
    // until btnOkClick validates it.
    if (FUltimaTecla == VK_RETURN)
        ValidaQuantidade();
}

void TDetalheTroca::edtCodMotivoChange()
{
    // Only clearing the code clears the combo. A typed code does not move the selection until
    // ValidaMotivo finds it.
    if (v_.Texto(u"edtCodMotivo"_s).trimmed().isEmpty())
        v_.DefinirIndice(u"cmbMotivos"_s, -1);
}

void TDetalheTroca::edtCodMotivoExit()
{
    if (FUltimaTecla == VK_RETURN)
        ValidaMotivo();
}

bool TDetalheTroca::edtCodMotivoKeyPress(QChar Tecla) const
{
    // Digits are judged by the character, the remaining keys by the key code in FUltimaTecla,
    // which therefore has to be updated before this runs.
    if (Tecla.isDigit())
        return true;
    return FUltimaTecla == VK_BACK || FUltimaTecla == VK_RETURN || FUltimaTecla == VK_DECIMAL;
}

void TDetalheTroca::cmbMotivosClick()
{
    const int motivo = v_.Indice(u"cmbMotivos"_s);
    // Index -1 means no selection and leaves the code as it is.
    if (motivo >= 0 && motivo < cdsMotivos.RecordCount())
        v_.DefinirTexto(u"edtCodMotivo"_s, cdsMotivos.ValorNaLinha(motivo, 0).toString());
}

void TDetalheTroca::cmbMotivosEnter()
{
    // The list opens by itself only while no reason is given and there is one to choose.
    if (!v_.Texto(u"edtCodMotivo"_s).trimmed().isEmpty() || cdsMotivos.IsEmpty())
        return;
    cdsMotivos.First();
    v_.AbrirLista(u"cmbMotivos"_s);
}

void TDetalheTroca::cmbMotivosExit()
{
    // Counterpart of edtCodMotivoChange: a code without a selected reason is dropped on leaving.
    if (v_.Indice(u"cmbMotivos"_s) < 0)
        v_.DefinirTexto(u"edtCodMotivo"_s, QString());
}

void TDetalheTroca::cmbMotivosDropDown() { v_.MoverSelecao(u"cmbMotivos"_s); }

int TDetalheTroca::CaracteresJustificativa(const QString& Texto)
{
    int n = 0;
    // Line breaks are free: "ab", a carriage return, a line feed and "c" count as 3.
    for (const QChar c : Texto)
        if (c != u'\n' && c != u'\r')
            ++n;
    return n;
}

void TDetalheTroca::edtJustificativaChange()
{
    // The total in the text is fixed while the subtraction uses kLimiteJustificativa; the two have
    // to change together.
    v_.DefinirTexto(u"lblContador"_s,
                    u"Restam "_s
                        + QString::number(kLimiteJustificativa
                                          - CaracteresJustificativa(v_.Texto(u"edtJustificativa"_s)))
                        + u"/250 caracteres."_s);
}

void TDetalheTroca::edtJustificativaExit()
{
    if (FUltimaTecla != VK_RETURN)
        return;
    // Enter goes on to the grid to be filled, the lots before the serials as in btnOkClick. Column
    // 2 is the exchanged quantity, column 0 the serial's mark.
    if (abaLotes_)
        v_.FocarColuna(u"grdLotes"_s, 2);
    else if (abaSeries_)
        v_.FocarColuna(u"grdSeries"_s, 0);
    else
        v_.Focar(u"btnOk"_s);
}

void TDetalheTroca::edtVlrCreditoExit()
{
    if (FUltimaTecla == VK_RETURN) {
        ValidaValorCredito();
        return;
    }
    // Left without Enter, the credit is not checked here. If the list has just one reason it is
    // chosen for the user, and the focus skips to the justification.
    if (cdsMotivos.RecordCount() != 1)
        return;
    v_.DefinirTexto(u"edtCodMotivo"_s, cdsMotivos.ValorNaLinha(0, 0).toString());
    // Besides checking the code just written, this selects the reason in the combo.
    ValidaMotivo();
    v_.Focar(u"edtJustificativa"_s);
}

bool TDetalheTroca::edtVlrCreditoKeyPress(QChar Tecla) const
{
    return Tecla.isDigit() || Tecla == u',' || Tecla == QChar(VK_BACK);
}

// --- serials ------------------------------------------------------------------

void TDetalheTroca::defineMarcaTodas(bool Marcada)
{
    // Writing the box can raise its click handler, which would come back here; the flag makes
    // chkTodasSeriesClick ignore it.
    marcandoTodas_ = true;
    v_.DefinirTexto(u"chkTodasSeries"_s, Marcada ? kDetalheMarcado : kDetalheDesmarcado);
    marcandoTodas_ = false;
    const int atual = cdsSeries.RecNo();
    for (cdsSeries.First(); !cdsSeries.Eof(); cdsSeries.Next()) {
        cdsSeries.Edit();
        cdsSeries.FieldByName(u"Marcador"_s).SetValue(Marcada ? kDetalheMarcado : kDetalheDesmarcado);
        cdsSeries.Post();
    }
    if (atual > 0)
        cdsSeries.SetRecNo(atual);
}

void TDetalheTroca::grdSeriesDblClick()
{
    if (!cdsSeries.Active() || cdsSeries.IsEmpty())
        return;
    TCampoMemoria& marcador = cdsSeries.FieldByName(u"Marcador"_s);
    const bool marcar = marcador.AsString() != kDetalheMarcado;
    cdsSeries.Edit();
    marcador.SetValue(marcar ? kDetalheMarcado : kDetalheDesmarcado);
    cdsSeries.Post();
    // Unmarking one serial settles that not all are marked, so the rows are scanned only after a
    // mark. With two of three marked, marking the third turns the box on.
    bool todas = marcar;
    for (int linha = 0; todas && linha < cdsSeries.RecordCount(); ++linha)
        todas = cdsSeries.ValorNaLinha(linha, marcador.Index()).toString() == kDetalheMarcado;
    // Same guard as in defineMarcaTodas: without it, clearing the box after one unmarked row could
    // unmark them all.
    marcandoTodas_ = true;
    v_.DefinirTexto(u"chkTodasSeries"_s, todas ? kDetalheMarcado : kDetalheDesmarcado);
    marcandoTodas_ = false;
}

void TDetalheTroca::chkTodasSeriesClick()
{
    if (marcandoTodas_ || !cdsSeries.Active())
        return;
    defineMarcaTodas(v_.Texto(u"chkTodasSeries"_s) == kDetalheMarcado);
}

// --- lots -----------------------------------------------------------------------

void TDetalheTroca::cdsLotesQtdetrocaSetText(const QString& Texto)
{
    if (!cdsLotes.Active() || cdsLotes.IsEmpty())
        return;
    TCampoMemoria& campo = cdsLotes.FieldByName(u"Qtdetroca"_s);
    // Saved before the new value is written, because ValidaQuantidadeLote and grdLotesColExit put
    // it back when they refuse the quantity.
    qtdeLoteAnterior_ = campo.AsFloat();
    // Blank text stores 0, which takes the lot out of the exchange; unreadable text warns and
    // stores 0 as well.
    double valor = 0;
    if (!Texto.trimmed().isEmpty()) {
        if (const auto lido = formatoBR::lerNumero(Texto.trimmed()))
            valor = *lido;
        else
            TMessageUtil::MostrarAlerta(u"Valor inválido para o campo."_s);
    }
    cdsLotes.Edit();
    campo.SetValue(valor);
    cdsLotes.Post();
}

// Only the exchanged quantity may be typed; lot and sold quantity are for reading.
void TDetalheTroca::grdLotesColEnter(int Coluna) { v_.DefinirGradeEditavel(u"grdLotes"_s, Coluna == 2); }

void TDetalheTroca::grdLotesColExit(int Coluna)
{
    if (Coluna != 2 || !cdsLotes.Active() || cdsLotes.IsEmpty())
        return;
    TCampoMemoria& campo = cdsLotes.FieldByName(u"Qtdetroca"_s);
    const double quantidade = campo.AsFloat();
    // With the flag at "N", 1.5 is refused and the former quantity returns, while 2 passes. The
    // limit is checked afterwards, on whichever value remained.
    if (FFracionado == kDetalheDesmarcado && quantidade != std::trunc(quantidade)) {
        TMessageUtil::MostrarAlerta(u"Este produto não pode ser fracionado."_s);
        cdsLotes.Edit();
        campo.SetValue(qtdeLoteAnterior_);
        cdsLotes.Post();
    }
    ValidaQuantidadeLote();
}

void TDetalheTroca::grdLotesExit() { ValidaQuantidadeLote(); }
