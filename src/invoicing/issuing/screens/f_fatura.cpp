/*
 * Builds the invoice issuing form in code and joins it to an engine that does the work. The table
 * kLigacoes pairs a control name and an event with an engine handler; signals, focus changes,
 * keys, showing and activation become such pairs and run through Disparar, which shows a failure
 * to the clerk. The engine answers through the view methods, which find the controls by name in
 * controles_. Construction has a fixed order: engine, controls, wiring, set-up. The last key
 * pressed, kept by the engine, tells the focus and exit code whether Enter was used.
 */
#include "invoicing/issuing/screens/f_fatura.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/printing/boletos_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using TEvento = TFFatura::TEvento;
// An engine handler; Tecla is the typed character of a key event (set it
// to null to drop the key), unused by the others.
using TAcao = void (*)(TMotorFatura& M, QChar& Tecla);

// The handler Handler of the engine's room Sala, with no arguments or with
// the typed character.
template <auto Sala, auto Handler>
void chama(TMotorFatura& M, QChar&)
{
    ((M.*Sala)().*Handler)();
}
template <auto Sala, auto Handler>
void comTecla(TMotorFatura& M, QChar& Tecla)
{
    ((M.*Sala)().*Handler)(Tecla);
}

// One row of the event table. The name and the event together are the key, so a pair belongs in
// the table once: with two rows for the same pair, the lookup would keep only the later action,
// and for a click or a change ligarEventos would connect the signal twice and run that action
// twice.
struct TLigacao {
    // Must equal the object name given to the widget or action when the screen is built. A name
    // the form lacks stops the construction in ligarEventos.
    const char* Controle;  // the control's name; "FFatura" for the form
    // Decides how the row is reached: clicks and changes are connected to Qt signals in
    // ligarEventos, exits and entries come from focoMudou, keys from FormKeyDown, and the form's
    // own events from the constructor, showEvent and event.
    TEvento Evento;
    // A plain function pointer, so a lambda in the table may not capture anything. What a handler
    // needs has to come through M or Tecla.
    TAcao Acao;
};

// Every event of the form and the engine handler it runs, by the handler's
// name. The handlers the engine does not offer yet are listed commented,
// to be wired as its rooms provide them.
const TLigacao kLigacoes[] = {
    // --- texts
    {"DadosAdic", TEvento::Saida, chama<&TMotorFatura::Textos, &TTextosFatura::DadosAdicExit>},
    {"Configurar1", TEvento::Clique, chama<&TMotorFatura::Textos, &TTextosFatura::Configurar1Click>},
    // --- set-up, totals, taxes, payments
    {"FFatura", TEvento::Criacao, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Preparacao().Create(); }},
    {"FFatura", TEvento::Exibicao, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Preparacao().FormShow(); }},
    {"FFatura", TEvento::Ativacao, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Preparacao().FormActivate(); }},
    {"BtCancelar", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Preparacao().BtCancelarClick(); }},
    {"DescontoPerc", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("DescontoPerc")); }},
    {"DescontoVlr", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("DescontoVlr")); }},
    {"TipoFrete", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("TipoFrete")); }},
    {"ValorIpi", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("ValorIpi")); }},
    {"VlrNota", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("VlrNota")); }},
    {"VlrIcmsDeson", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("VlrIcmsDeson")); }},
    {"IPIImport", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("IPIImport")); }},
    {"ImpostoImport", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("ImpostoImport")); }},
    {"edtVlrDescontoAtacado", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercExit(QStringLiteral("edtVlrDescontoAtacado")); }},
    {"DescontoPerc", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoPercChange(); }},
    {"DescontoVlr", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().DescontoVlrChange(); }},
    {"OutrasDespesas", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().OutrasDespesasChange(); }},
    {"Seguro", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().SeguroChange(); }},
    {"ImpostoImport", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().ImpostoImportChange(); }},
    {"Frete", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().FreteChange(); }},
    {"ValorIpi", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().ValorIpiChange(); }},
    {"IcmsSubsTrib", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().ValorIpiChange(); }},
    {"ValorNotaFiscal", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().ValorNotaFiscalChange(); }},
    {"Retencoes", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().ValorNotaFiscalChange(); }},
    {"OutrasDespesas", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().OutrasDespesasExit(); }},
    {"Seguro", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().SeguroExit(); }},
    {"Frete", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().FreteExit(); }},
    {"BaseIpi", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().BaseIpiExit(); }},
    {"TipoFrete", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().TipoFreteClick(); }},
    {"VlrNota", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TTotaisFatura::VlrNotaKeyPress(Tecla)) Tecla = QChar(); }},
    {"edtValorFCP", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TTotaisFatura::VlrNotaKeyPress(Tecla)) Tecla = QChar(); }},
    {"edtAliqFCP", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TTotaisFatura::VlrNotaKeyPress(Tecla)) Tecla = QChar(); }},
    {"btnInformacaoFrete", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().btnInformacaoFreteClick(); }},
    {"btnAjuda", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().btnAjudaClick(); }},
    {"btPrevImpostos", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().btPrevImpostosClick(); }},
    {"btnPrevisaoImpostos", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Totais().btnPrevisaoImpostosClick(); }},
    {"ValorIcm", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmChange(QStringLiteral("ValorIcm")); }},
    {"BaseIcm", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmChange(QStringLiteral("BaseIcm")); }},
    {"BaseCalcSubsTrib", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmChange(QStringLiteral("BaseCalcSubsTrib")); }},
    {"BaseIpi", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmChange(QStringLiteral("BaseIpi")); }},
    {"edtPercMVA", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmChange(QStringLiteral("edtPercMVA")); }},
    {"ValorIcm", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().ValorIcmExit(); }},
    {"edtPercMVA", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().edtPercMVAExit(); }},
    {"edtValorFCP", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().edtValorFCPExit(); }},
    {"edtAliqFCP", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().edtAliqFCPExit(); }},
    {"edtAliqIcms", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().edtAliqIcmsExit(); }},
    {"edINSS", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().edINSSExit(); }},
    {"edtPercMVA", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!M.Impostos().edtPercMVAKeyPress(Tecla)) Tecla = QChar(); }},
    {"edtNumeroArt", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TImpostosFatura::edtNumeroArtKeyPress(Tecla)) Tecla = QChar(); }},
    {"edtMatriculaCei", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TImpostosFatura::edtNumeroArtKeyPress(Tecla)) Tecla = QChar(); }},
    {"btnInfoIcmsDesonerado", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().btnInfoIcmsDesoneradoClick(); }},
    {"btnRetencoes", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().btnRetencoesClick(); }},
    {"btnInfRetImpostos", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().btnInfRetImpostosClick(); }},
    {"btnDeducaoBaseISS", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().btnDeducaoBaseISSClick(); }},
    {"CbSerieNFse", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Impostos().CbSerieNFseChange(); }},
    {"btnFormaPagamento", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().btnFormaPagamentoClick(); }},
    {"sbInformacaoPrazo", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().sbInformacaoPrazoClick(); }},
    {"BtAltCliente", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().BtAltClienteClick(); }},
    {"ContaCxa", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().ContaCxaChange(); }},
    {"ContaCxa", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().ContaCxaExit(M.Preparacao().UltimaTecla() == 13); }},
    {"MostraContaCxa", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().MostraContaCxaClick(M.Visao().Texto(QStringLiteral("MostraContaCxa"))); }},
    {"MostraContaCxa", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().MostraContaCxaExit(M.Preparacao().UltimaTecla() == 13); }},
    {"DescRec", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Financeiro().DescRecExit(M.Preparacao().UltimaTecla() == 13); }},
    {"DescRec", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!TFinanceiroFatura::DescRecKeyPress(Tecla)) Tecla = QChar(); }},
    {"CBxBanco", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; TBoletosFatura(M).CBxBancoExit(M.Preparacao().UltimaTecla() == 13); }},
    {"CbxCarteira", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; TBoletosFatura(M).CbxCarteiraExit(M.Preparacao().UltimaTecla() == 13); }},

    // The form's keys go to the engine's FormKeyDown (FormKeyDown below);
    // the close (FormClose) answers whether the form may close: closeEvent
    // calls it.
    {"CheckImprimir", TEvento::Clique, chama<&TMotorFatura::Preparacao, &TPreparacaoFatura::CheckImprimirClick>},
    {"IcmsSubsTrib", TEvento::Saida, chama<&TMotorFatura::Checagens, &TChecagensFatura::IcmsSubsTribExit>},
    // checks, numbering and the run
    {"NumNotaFiscal", TEvento::Saida, chama<&TMotorFatura::Numeracao, &TNumeracaoFatura::NumNotaFiscalExit>},
    {"CodDocto", TEvento::Saida, chama<&TMotorFatura::Numeracao, &TNumeracaoFatura::NumNotaFiscalExit>},
    {"DataEntrega", TEvento::Saida, chama<&TMotorFatura::Checagens, &TChecagensFatura::DataEntregaExit>},
    {"DataSaida", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().DataSaidaExit(); }},
    {"HoraSaida", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().HoraSaidaExit(); }},
    {"HoraEntrega", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().HoraEntregaExit(); }},
    {"ECampoLivre9", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().ECampoLivre9Exit(); }},
    {"ECampoLivre5", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().ECampoLivre5KeyPress(Tecla); }},
    {"ECampoLivre6", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().ECampoLivre5KeyPress(Tecla); }},
    {"ECampoLivre7", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().ECampoLivre5KeyPress(Tecla); }},
    {"ECampoLivre8", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Checagens().ECampoLivre5KeyPress(Tecla); }},
    {"rgTipoNota", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Numeracao().rgTipoNotaClick(); }},
    {"btOk", TEvento::Clique, chama<&TMotorFatura::Execucao, &TExecucaoFatura::btOkClick>},
    // totals
    // taxes and retentions
    // transport, import and export, complements
    {"CodTranspt", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().CodTransptChange(); }},
    {"CodTranspt", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().CodTransptExit(M.Preparacao().UltimaTecla() == 13); }},
    {"MostraTransportadora", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().MostraTransportadoraExit(); }},
    {"MostraTransportadora", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().DsTranspDataChange(); }},
    {"Placa", TEvento::Mudanca, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().PlacaChange(); }},
    {"Placa", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().PlacaExit(M.Preparacao().UltimaTecla() == 13); }},
    {"UFVeiculo", TEvento::Saida, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().UFVeiculoExit(M.Preparacao().UltimaTecla() == 13); }},
    {"QtdVolumes", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!M.Transporte().QtdVolumesKeyPress(Tecla)) Tecla = QChar(); }},
    {"btnCalculaVolume", TEvento::Clique, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; M.Transporte().btnCalculaVolumeClick(); }},
    {"TipoFreteAutonomo", TEvento::Tecla, [](TMotorFatura& M, QChar& Tecla) { (void)Tecla; if (!M.Transporte().TipoFreteAutonomoKeyPress(Tecla)) Tecla = QChar(); }},
    {"btItensImportacao", TEvento::Clique, chama<&TMotorFatura::Transporte, &TTransporteFatura::btItensImportacaoClick>},
    {"btItensExportacao", TEvento::Clique, chama<&TMotorFatura::Transporte, &TTransporteFatura::btItensExportacaoClick>},
    {"cbBasePisCofinsIgualDI", TEvento::Clique, chama<&TMotorFatura::Transporte, &TTransporteFatura::cbBasePisCofinsIgualDIClick>},
    {"cmbSaldoCredor", TEvento::Clique, chama<&TMotorFatura::Transporte, &TTransporteFatura::cmbSaldoCredorClick>},
    {"cmbSaldoCredor", TEvento::Entrada, chama<&TMotorFatura::Transporte, &TTransporteFatura::cmbSaldoCredorEnter>},
    {"cmbSaldoCredor", TEvento::Saida, chama<&TMotorFatura::Transporte, &TTransporteFatura::cmbSaldoCredorExit>},
    {"NotaComplemento", TEvento::Mudanca, chama<&TMotorFatura::Checagens, &TChecagensFatura::NotaComplementoChange>},
    {"edSerieNfOrigem", TEvento::Mudanca, chama<&TMotorFatura::Checagens, &TChecagensFatura::NotaComplementoChange>},
    {"NotaComplemento", TEvento::Saida, chama<&TMotorFatura::Checagens, &TChecagensFatura::NotaComplementoExit>},
    {"edSerieNfOrigem", TEvento::Saida, chama<&TMotorFatura::Checagens, &TChecagensFatura::edSerieNfOrigemExit>},
    // payments and customer
    // the printing's (TImpressaoFatura): Marcadopordefault1 and DesmarcadoporDefault1, Clique,
    // Marcadopordefault1Click and DesmarcadoporDefault1Click
};

using TChave = QPair<QString, int>;

// Looks up kLigacoes by control name and event. The hash is built on the first call and then
// shared by Ligado and executar, so a key press or a focus change does not walk the whole table.
const QHash<TChave, TAcao>& ligacoes()
{
    static const QHash<TChave, TAcao> tabela = [] {
        QHash<TChave, TAcao> t;
        // insert replaces an existing entry with the same key, so a repeated pair would silently
        // drop the earlier action.
        for (const TLigacao& l : kLigacoes)
            t.insert({QString::fromLatin1(l.Controle), static_cast<int>(l.Evento)}, l.Acao);
        return t;
    }();
    return tabela;
}

// The single record of the open form. QPointer turns null by itself when the form is destroyed, so
// nobody has to clear it on closing and the next Abrir builds a new form.
QPointer<TFFatura>& aberto()
{
    static QPointer<TFFatura> f;
    return f;
}

// A numeric edit with Casas decimals: 0 for the number of copies, 3 for the weights and 2 for the
// amounts, percentages and volume quantity.
TNumEdit* numero(QWidget* Dono, int Casas)
{
    auto* e = new TNumEdit(Dono);
    e->SetDecimals(Casas);
    return e;
}

// A text edit limited to Tamanho characters. With 0, as ObsLivroFiscal uses, the limit is left at
// Qt's own default instead of becoming a field that takes nothing.
QLineEdit* texto(QWidget* Dono, int Tamanho)
{
    auto* e = new QLineEdit(Dono);
    if (Tamanho > 0)
        e->setMaxLength(Tamanho);
    return e;
}

// An edit that turns what is typed into capitals.
QLineEdit* maiusculas(QLineEdit* Edit)
{
    // textEdited comes only from the user's editing, so the setText below does not call this
    // lambda again. For the same reason a text set by the program is not turned into capitals
    // here.
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Texto) {
        // Leaves a text already in capitals alone: setText would clear the undo history and the
        // selection for nothing.
        if (Texto == Texto.toUpper())
            return;
        // setText moves the cursor to the end. Typing x after the A of ABC gives AxBC with the
        // cursor at 2; without this the cursor would jump to 4 and the next character would land
        // after the C.
        const int cursor = Edit->cursorPosition();
        Edit->setText(Texto.toUpper());
        Edit->setCursorPosition(cursor);
    });
    return Edit;
}

// A drop-down list that takes only its own items, since typing a free text is switched off.
QComboBox* lista(QWidget* Dono)
{
    auto* c = new QComboBox(Dono);
    c->setEditable(false);
    return c;
}

// The name under which the table lists the form's own events. It is also the object name, and
// ligarEventos skips the rows that carry it because no control of that name is registered.
const QString kForm = QStringLiteral("FFatura");

}  // namespace

// --- creation -------------------------------------------------------------------

TFFatura::TFFatura(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoFatura>(controles_, *this)
{
    // The engine is built from the current entry document, so the form cannot exist without one.
    // The check comes before any widget is made, and since Abrir records the form only after the
    // constructor returns, a refusal leaves no trace of an open form.
    IDocumentoEntrada* entrada = entryform::atual();
    if (!entrada)
        throw EMovanta(QStringLiteral("A emissão da nota fiscal é aberta pela tela Digitação Emissão de Notas, "
                                      "que não está aberta."));
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Emissão Nota Fiscal"));
    // The engine receives this form as its view while the controls do not exist yet. Its handlers
    // run only later, from the set-up at the end of the constructor onwards.
    motor_ = std::make_unique<TMotorFatura>(*this, *entrada, ConexaoPrincipal());
    // The controls come before the wiring because ligarEventos looks each of them up by name. It
    // also means that the starting values set while the screen is built, such as the first freight
    // type, run no handler.
    montarTela();
    ligarEventos();
    // The signal belongs to the whole application, so it also reports focus changes in other
    // windows. focoMudou sorts out those that do not concern this form.
    connect(qApp, &QApplication::focusChanged, this, &TFFatura::focoMudou);
    // A failing set-up reaches the caller, which discards the form.
    QChar nada;
    // Goes through executar and not through Disparar, which would catch the exception, show it and
    // leave a form open whose set-up is incomplete.
    executar(kForm, TEvento::Criacao, &nada);
}

TFFatura::~TFFatura() = default;

// Null when no form is open. Unlike Abrir it never creates one, which makes it fit for asking and
// for closing.
TFFatura* TFFatura::Aberto() { return aberto().data(); }

// Returns the form already open, or builds one and places it in the main window's area when there
// is one. The form is not shown here: the caller can hand it values first and then call Show.
TFFatura& TFFatura::Abrir()
{
    if (TFFatura* f = aberto())
        return *f;
    auto* f = new TFFatura;
    // Recorded only once the constructor has finished. If it throws, the record stays empty and
    // the next call tries again from the start.
    aberto() = f;
    if (QMdiArea* area = TFrmChildBasico::AreaPrincipal()) {
        // a child window of the main window, shown by Show
        QMdiSubWindow* janela = area->addSubWindow(f);
        // Closing the child window then deletes it together with the form inside it, and that is
        // what empties the record read by Aberto.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        // Kept hidden until Show, which finds this window as the form's parent and makes it
        // visible.
        janela->hide();
    }
    return *f;
}

// Registers the two ways the rest of the program reaches the form without knowing its class:
// opening, which returns the form already open if there is one, and closing, which does nothing
// when none is open. The closing goes through Close, so the form may still refuse.
void TFFatura::Registrar()
{
    Registro<TAbreFormularioFatura>::registrar([]() -> IFormularioFatura& { return Abrir(); });
    Registro<TFechaFormularioFatura>::registrar([] {
        if (TFFatura* f = Aberto())
            f->Close();
    });
}

// --- the screen -----------------------------------------------------------------

void TFFatura::montarTela()
{
    // From top to bottom: the header, the pages and the final buttons. Header and buttons stay
    // outside the pages and so remain visible whichever page is chosen.
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    geral->setSpacing(4);
    geral->addWidget(montarCabecalho());

    auto* paginas = new QTabWidget(this);
    // Registrar is handed only the widget, so the object name is what ties it to the names used by
    // the event table and the engine. Throughout the screen the name is set first and the
    // registration follows.
    paginas->setObjectName(QStringLiteral("PageControl1"));
    controles_.Registrar(paginas);
    // The pages in the order of their tabs, each with its object name, its caption and the method
    // that fills it. A new page needs a row here and a method that takes the page's layout.
    const struct {
        const char* nome;
        const char* legenda;
        void (TFFatura::*montar)(QVBoxLayout*);
    } abas[] = {
        {"Fatur", "Faturamento", &TFFatura::montarFaturamento},
        {"Transpt", "Transportadora", &TFFatura::montarTransportadora},
        {"Comentarios", "Comentários", &TFFatura::montarComentarios},
        {"CamposLivres", "Campos Livres", &TFFatura::montarCamposLivres},
        {"Embarque", "Embarque", &TFFatura::montarEmbarque},
        {"ConstCivil", "Construção Civil", &TFFatura::montarConstrucaoCivil},
    };
    for (const auto& aba : abas) {
        auto* pagina = new QWidget(this);
        pagina->setObjectName(QString::fromLatin1(aba.nome));
        auto* linhas = new QVBoxLayout(pagina);
        linhas->setSpacing(3);
        (this->*aba.montar)(linhas);
        linhas->addStretch();
        controles_.Registrar(pagina);
        // The captions are read as UTF-8 because some have accents, as in Comentários; read as
        // Latin-1, each accented letter would show as two characters. The object names are plain
        // ASCII and do not depend on this.
        paginas->addTab(pagina, QString::fromUtf8(aba.legenda));
    }
    // The stretch factor of 1 gives the spare height of the window to the pages, while the header
    // and the final buttons keep their own height.
    geral->addWidget(paginas, 1);
    geral->addWidget(montarFinal());

    // The word wrap of the printed order's free descriptions, out of sight.
    auto* descricao = new QPlainTextEdit(this);
    descricao->setObjectName(QStringLiteral("MemoDescProposta"));
    descricao->hide();
    controles_.Registrar(descricao);

    // The tax messages of the items, kept out of sight.
    auto* mensagens = new QTableWidget(1, 2, this);
    mensagens->setObjectName(QStringLiteral("GridMensagemTrib"));
    mensagens->hide();
    controles_.Registrar(mensagens);
}

// Two rows of controls: the numbers, copies and type of note in the first, the currency, series
// and dates in the second. The widgets are created with the form as parent, and placing them in a
// layout moves them to the widget that holds it.
QWidget* TFFatura::montarCabecalho()
{
    auto* cabecalho = new QWidget(this);
    auto* v = new QVBoxLayout(cabecalho);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    {
        TLinhaControles l(this, controles_, v);
        l.rotulo(QStringLiteral("Nº Ordem"));
        l.junta(texto(this, 8), QStringLiteral("NumOrdem"), 80)->setReadOnly(true);
        l.rotulo(QStringLiteral("Emissão"));
        l.junta(texto(this, 10), QStringLiteral("Dt_Emissao"), 85)->setReadOnly(true);
        // The second argument names the label so that it can be found later, as LbVias is a few
        // lines below. A label without a name is only text and cannot be enabled, hidden or
        // changed through controles_.
        l.rotulo(QStringLiteral("Nº Nota Fiscal"), QStringLiteral("lblDescNota"));
        l.junta(texto(this, 8), QStringLiteral("NumNotaFiscal"), 80)->setEnabled(false);
        l.rotulo(QStringLiteral("Nº Doc. Receber"));
        l.junta(texto(this, 15), QStringLiteral("CodDocto"), 110);
        l.caixa(QStringLiteral("CheckImprimir"), QStringLiteral("Emitir NF"));
        l.junta(numero(this, 0), QStringLiteral("NoCopias"), 40)->setEnabled(false);
        l.rotulo(QStringLiteral("vias"), QStringLiteral("LbVias"));
        controles_.Controle(QStringLiteral("LbVias"))->setEnabled(false);
        auto* tipo = l.junta(new TRadioGroup(QStringLiteral(" Tipo de Nota "),
                                             {QStringLiteral("Única"), QStringLiteral("Série D")}, 2, this),
                             QStringLiteral("rgTipoNota"));
        // Selects the first choice before ligarEventos connects the group, so rgTipoNotaClick does
        // not run for this starting value.
        tipo->SetItemIndex(0);
    }
    // The box starts ticked. CheckImprimirClick does not run for it: nothing is connected yet, and
    // clicked would not be emitted by setChecked anyway. The cast relies on caixa having created a
    // check box under this name.
    static_cast<QCheckBox*>(controles_.Controle(QStringLiteral("CheckImprimir")))->setChecked(true);
    {
        TLinhaControles l(this, controles_, v);
        l.rotulo(QStringLiteral("Moeda"));
        l.junta(texto(this, 2), QStringLiteral("CodMoeda"), 35)->setEnabled(false);
        l.junta(lista(this), QStringLiteral("MostraMoeda"), 160)->setEnabled(false);
        l.rotulo(QStringLiteral("Séries NFS-e"));
        l.junta(lista(this), QStringLiteral("CbSerieNFse"), 80);
        l.botao(QStringLiteral("BtAltCliente"), QStringLiteral("&Dados Cliente"));
        l.rotulo(QStringLiteral("Data Entrega")).junta(texto(this, 10), QStringLiteral("DataEntrega"), 85);
        l.rotulo(QStringLiteral("Hora")).junta(texto(this, 5), QStringLiteral("HoraEntrega"), 50);
        l.rotulo(QStringLiteral("Data Saída")).junta(texto(this, 10), QStringLiteral("DataSaida"), 85);
        l.rotulo(QStringLiteral("Hora")).junta(texto(this, 5), QStringLiteral("HoraSaida"), 50);
        l.rotulo(QString(), QStringLiteral("lblCodPedido"));
        controles_.Controle(QStringLiteral("lblCodPedido"))->hide();
    }

    // The default of "Emitir NF", on the box's popup.
    auto* emitir = controles_.Controle(QStringLiteral("CheckImprimir"));
    // With this policy Qt builds the right-click menu from the actions added to the widget, so the
    // loop below needs no menu object of its own.
    emitir->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [nome, legenda] : {std::pair{"Marcadopordefault1", "&Marcado por Default"},
                                        std::pair{"DesmarcadoporDefault1", "&Desmarcado por Default"}}) {
        auto* a = new QAction(QString::fromUtf8(legenda), this);
        a->setObjectName(QString::fromLatin1(nome));
        emitir->addAction(a);
        controles_.Registrar(a);
    }
    return cabecalho;
}

// The billing page. At the top the freight type stands to the left of the rows of discounts and
// charges; below come two columns, taxes on the left and receivables, cash account and original
// invoice on the right; then the buttons, the totals and the summary of the payment forms.
void TFFatura::montarFaturamento(QVBoxLayout* v)
{
    // Creates a named, registered group with a layout for its rows and returns both. It does not
    // place the group: the caller does that once the rows are in, by adding it to a layout or to a
    // row.
    auto grupo = [this](const QString& Nome, const QString& Titulo) {
        auto* g = new QGroupBox(Titulo, this);
        g->setObjectName(Nome);
        controles_.Registrar(g);
        auto* layout = new QVBoxLayout(g);
        layout->setSpacing(3);
        return std::pair{g, layout};
    };

    // The freight type beside the discounts, charges and freight value.
    auto* topo = new QHBoxLayout;
    auto* valores = new QVBoxLayout;
    topo->addLayout(valores);
    v->addLayout(topo);
    {
        TLinhaControles l(this, controles_, valores);
        l.rotulo(QStringLiteral("Desc. (%)"), QStringLiteral("Label5"));
        l.junta(numero(this, 2), QStringLiteral("DescontoPerc"), 60);
        l.rotulo(QStringLiteral("Desc. Valor"), QStringLiteral("Label13"));
        l.junta(numero(this, 2), QStringLiteral("DescontoVlr"), 80);
        l.rotulo(QStringLiteral("Desconto Atacado"), QStringLiteral("lblDescontoAtacado"));
        l.junta(numero(this, 2), QStringLiteral("edtVlrDescontoAtacado"), 80)->setReadOnly(true);
        l.junta(numero(this, 2), QStringLiteral("edtRetIRRF"), 80);
        // Hidden but still registered, so the engine can fill or show them by name, and
        // edtVlrDescontoAtacado keeps its exit handler in the table.
        for (const char* n : {"lblDescontoAtacado", "edtVlrDescontoAtacado", "edtRetIRRF"})
            controles_.Controle(QString::fromLatin1(n))->hide();
    }
    {
        // The order of the items is part of the contract: SetTipoFrete and the printed order
        // choose by position, from 0 for CIF and 1 for FOB up to 5 for no freight. A new item in
        // the middle would shift the meaning of the indexes after it.
        auto* frete = new TRadioGroup(QStringLiteral(" Frete da NF "),
                                      {QStringLiteral("Por Conta do Remetente (CIF)"),
                                       QStringLiteral("Por Conta do Destinatário (FOB)"),
                                       QStringLiteral("Por Conta de Terceiros (Autônomo)"),
                                       QStringLiteral("Transp. Próprio por Conta do Remetente"),
                                       QStringLiteral("Transp. Próprio por Conta do Destinatário"),
                                       QStringLiteral("Sem Frete")},
                                      1, this);
        frete->setObjectName(QStringLiteral("TipoFrete"));
        frete->SetItemIndex(0);
        controles_.Registrar(frete);
        // Position 0 puts the group to the left of the value rows, although their layout was added
        // to this line first.
        topo->insertWidget(0, frete);
    }
    {
        TLinhaControles l(this, controles_, valores);
        l.rotulo(QStringLiteral("Outras Despesas:"), QStringLiteral("lbOutrasDesp"));
        l.junta(numero(this, 2), QStringLiteral("OutrasDespesas"), 80);
        l.rotulo(QStringLiteral("Seguro:"), QStringLiteral("lbSeguro"));
        l.junta(numero(this, 2), QStringLiteral("Seguro"), 80);
    }
    {
        TLinhaControles l(this, controles_, valores);
        auto [valor, lv] = grupo(QStringLiteral("grbValorFrete"), QString());
        {
            TLinhaControles g(this, controles_, lv);
            g.rotulo(QStringLiteral("Valor Frete"), QStringLiteral("LbValorFrete"));
            g.junta(numero(this, 2), QStringLiteral("Frete"), 80);
            g.botao(QStringLiteral("btnInformacaoFrete"), QStringLiteral("?"), 24);
            controles_.DefinirDica(QStringLiteral("btnInformacaoFrete"), QStringLiteral("Informações frete"));
        }
        {
            TLinhaControles g(this, controles_, lv);
            g.rotulo(QStringLiteral("Por Conta 1/2"), QStringLiteral("lbAutonomoPorConta"));
            auto* autonomo = g.junta(texto(this, 1), QStringLiteral("TipoFreteAutonomo"), 30);
            // The field starts with 2 and locked, so it holds a value even while the clerk cannot
            // type in it. Once it is enabled, TipoFreteAutonomoKeyPress decides which characters
            // get in.
            autonomo->setText(QStringLiteral("2"));
            autonomo->setEnabled(false);
        }
        // The group goes into the row after its own two lines are built. The name passed here is
        // the same one grupo gave it, so the two must be changed together.
        l.junta(valor, QStringLiteral("grbValorFrete"));
    }
    {
        TLinhaControles l(this, controles_, valores);
        l.rotulo(QStringLiteral("Imposto Import.:"), QStringLiteral("LbImpostoImport"));
        l.junta(numero(this, 2), QStringLiteral("ImpostoImport"), 80);
        l.rotulo(QStringLiteral("IPI Import (%):"), QStringLiteral("LbIpiImport"));
        l.junta(numero(this, 2), QStringLiteral("IPIImport"), 60);
        l.rotulo(QStringLiteral("% INSS"), QStringLiteral("lblINSS"));
        l.junta(numero(this, 2), QStringLiteral("edINSS"), 60);
        l.rotulo(QStringLiteral("Icms dispensado"), QStringLiteral("lblIcmReduzido"));
        l.junta(numero(this, 2), QStringLiteral("edVlrIcmsRed"), 80)->setReadOnly(true);
    }

    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);
    v->addLayout(colunas);

    // The tax values the clerk may type for the documents that allow it.
    auto [impostos, li] = grupo(QStringLiteral("gbImpostos"), QStringLiteral(" Impostos "));
    {
        TLinhaControles l(this, controles_, li);
        l.rotulo(QStringLiteral("Base ICMS"), QStringLiteral("LbBaseIcm")).junta(numero(this, 2), QStringLiteral("BaseIcm"), 80);
        l.rotulo(QStringLiteral("Valor ICMS"), QStringLiteral("LbValorIcm")).junta(numero(this, 2), QStringLiteral("ValorIcm"), 80);
        l.rotulo(QStringLiteral("Base IPI"), QStringLiteral("lbBaseIpi")).junta(numero(this, 2), QStringLiteral("BaseIpi"), 80);
        l.rotulo(QStringLiteral("Valor IPI"), QStringLiteral("LbValorIpi")).junta(numero(this, 2), QStringLiteral("ValorIpi"), 80);
        l.rotulo(QStringLiteral("Alíq.ICMS (%)"), QStringLiteral("lblAliqIcms"))
            .junta(numero(this, 2), QStringLiteral("edtAliqIcms"), 60);
    }
    {
        TLinhaControles l(this, controles_, li);
        l.rotulo(QStringLiteral("Base ST"), QStringLiteral("lbBaseCalcSubsTrib"))
            .junta(numero(this, 2), QStringLiteral("BaseCalcSubsTrib"), 80);
        l.rotulo(QStringLiteral("Valor ICMS ST"), QStringLiteral("lbIcmsSubsTrib"))
            .junta(numero(this, 2), QStringLiteral("IcmsSubsTrib"), 80);
        l.rotulo(QStringLiteral("MVA ST (%)"), QStringLiteral("lblMVA")).junta(numero(this, 2), QStringLiteral("edtPercMVA"), 60);
        l.rotulo(QStringLiteral("Valor Nota"), QStringLiteral("lbVlrNota")).junta(numero(this, 2), QStringLiteral("VlrNota"), 80);
    }
    {
        TLinhaControles l(this, controles_, li);
        l.rotulo(QStringLiteral("Valor ICMS Desonerado")).junta(numero(this, 2), QStringLiteral("VlrIcmsDeson"), 80);
        l.rotulo(QStringLiteral("Valor FCP"), QStringLiteral("lblValorFCP")).junta(numero(this, 2), QStringLiteral("edtValorFCP"), 80);
        l.rotulo(QStringLiteral("Alíquota FCP"), QStringLiteral("lblAliqFCP")).junta(numero(this, 2), QStringLiteral("edtAliqFCP"), 60);
        l.caixa(QStringLiteral("chkFCPST"), QStringLiteral("FCP ST"));
    }
    // Each field is greyed together with its named label. The group itself stays enabled, so that
    // single fields can be released by name; enabling only the group would change nothing for
    // them. A name missing from the registry makes Controle raise, so a misspelling here shows as
    // soon as the form is built.
    for (const char* n : {"LbBaseIcm", "BaseIcm", "LbValorIcm", "ValorIcm", "lbBaseIpi", "BaseIpi", "LbValorIpi",
                          "ValorIpi", "lbBaseCalcSubsTrib", "BaseCalcSubsTrib", "lbIcmsSubsTrib", "IcmsSubsTrib",
                          "lblMVA", "edtPercMVA", "lbVlrNota", "VlrNota", "VlrIcmsDeson", "lblValorFCP", "edtValorFCP",
                          "lblAliqFCP", "edtAliqFCP", "chkFCPST", "lblAliqIcms", "edtAliqIcms"})
        controles_.Controle(QString::fromLatin1(n))->setEnabled(false);
    // These two are both disabled and hidden, so making them usable takes two steps: showing them
    // and enabling them.
    for (const char* n : {"lblAliqIcms", "edtAliqIcms"})
        controles_.Controle(QString::fromLatin1(n))->hide();
    {
        auto [desonerado, ld] = grupo(QStringLiteral("grpICMSDesonerado"),
                                      QStringLiteral(" ICMS Desonerado - Venda a órgão público  "));
        TLinhaControles l(this, controles_, ld);
        l.rotulo(QStringLiteral("Nota de Empenho"), QStringLiteral("lblNotaEmpenho")).junta(texto(this, 22), QStringLiteral("edtNotaEmpenho"), 120);
        l.rotulo(QStringLiteral("Pedido"), QStringLiteral("lblNumeroPedido")).junta(texto(this, 60), QStringLiteral("edtNumeroPedido"), 120);
        l.rotulo(QStringLiteral("Contrato"), QStringLiteral("lblNumeroContrato")).junta(texto(this, 60), QStringLiteral("edtNumeroContrato"), 120);
        l.botao(QStringLiteral("btnInfoIcmsDesonerado"), QStringLiteral("?"), 24);
        // The group sits inside the tax group, below its three rows. It is not in the list of
        // disabled controls above and so starts enabled, but disabling gbImpostos as a whole would
        // disable it as well.
        li->addWidget(desonerado);
    }
    esquerda->addWidget(impostos);
    esquerda->addStretch();

    {
        TLinhaControles l(this, controles_, direita);
        auto [receber, lr] = grupo(QStringLiteral("ContasRec"), QStringLiteral("Contas a Receber"));
        {
            TLinhaControles g(this, controles_, lr);
            g.rotulo(QStringLiteral("Desconto:"), QStringLiteral("Label8")).junta(numero(this, 2), QStringLiteral("DescRec"), 80);
            // The hint matters because the label says only Desconto: the field takes an amount,
            // while DescontoPerc above takes a percentage.
            controles_.DefinirDica(QStringLiteral("DescRec"), QStringLiteral("Desconto em Valor"));
            g.rotulo(QStringLiteral("Banco:"), QStringLiteral("Label14")).junta(lista(this), QStringLiteral("CBxBanco"), 180);
            g.rotulo(QStringLiteral("Carteira:"), QStringLiteral("Label12")).junta(lista(this), QStringLiteral("CbxCarteira"), 180);
        }
        l.junta(receber, QStringLiteral("ContasRec"));
    }
    {
        TLinhaControles l(this, controles_, direita);
        l.rotulo(QStringLiteral("Conta Caixa"), QStringLiteral("LbContaCxa")).junta(texto(this, 7), QStringLiteral("ContaCxa"), 70);
        l.junta(lista(this), QStringLiteral("MostraContaCxa"), 220);
        l.caixa(QStringLiteral("GerarLivroCaixa"), QStringLiteral("Gerar Livro Caixa"));
    }
    {
        TLinhaControles l(this, controles_, direita);
        l.rotulo(QStringLiteral("Obs. Livro Fiscal"), QStringLiteral("LbObsLivroFiscal"))
            .junta(texto(this, 0), QStringLiteral("ObsLivroFiscal"), 300);
    }
    {
        TLinhaControles l(this, controles_, direita);
        auto [complemento, lc] = grupo(QStringLiteral("gbxNotaComplemento"), QStringLiteral("Nota Complementar/Devolução"));
        {
            TLinhaControles g(this, controles_, lc);
            g.rotulo(QStringLiteral("Nota de origem:"), QStringLiteral("labNFOrig"));
            g.rotulo(QStringLiteral("Nº Nota Original"), QStringLiteral("labNFOrigCompl"))
                .junta(texto(this, 9), QStringLiteral("NotaComplemento"), 90);
            // The series is turned into capitals as it is typed; a series set by the program is
            // left as given.
            g.rotulo(QStringLiteral("Série NF Orig."), QStringLiteral("lblSerieNFOrig"))
                .junta(maiusculas(texto(this, 9)), QStringLiteral("edSerieNfOrigem"), 40);
        }
        {
            TLinhaControles g(this, controles_, lc);
            g.rotulo(QStringLiteral("Saldo credor:"), QStringLiteral("lblSaldoCredor"));
            auto* saldo = g.junta(lista(this), QStringLiteral("cmbSaldoCredor"), 260);
            saldo->addItems({QStringLiteral("Sem saldo credor"),
                             QStringLiteral("Valor inferior ao estorno de crédito (NF-e com o valor do Saldo Credor)"),
                             QStringLiteral("Valor inferior ao estorno de crédito (NF-e com a diferença entre "
                                            "\"Saldo Credor\", \"Estorno de Crédito\" )"),
                             QStringLiteral("Valor igual/superior ao estorno de crédito")});
            // Adding items to an empty drop-down list selects the first one. The reset to -1
            // leaves nothing chosen, so that no saldo credor looks picked before somebody picks
            // it.
            saldo->setCurrentIndex(-1);
            // Widens only the opened list, to 490 pixels against the 260 of the box, because the
            // sentences are much longer than the box.
            saldo->view()->setMinimumWidth(490);
            // The label is hidden along with its list, so that no caption is left beside an empty
            // space.
            for (const char* n : {"lblSaldoCredor", "cmbSaldoCredor"})
                controles_.Controle(QString::fromLatin1(n))->hide();
        }
        l.junta(complemento, QStringLiteral("gbxNotaComplemento"));
    }
    direita->addStretch();
    {
        TLinhaControles l(this, controles_, v);
        l.botao(QStringLiteral("btItensImportacao"), QStringLiteral("D&ados D. I."));
        l.caixa(QStringLiteral("cbBasePisCofinsIgualDI"),
                QStringLiteral("Usar o campo \"Base de calc. Pis/Cofins\" informado na DI (Declaração de "
                               "Importação) para calcular o valor do PIS/COFINS."));
        l.botao(QStringLiteral("btItensExportacao"), QStringLiteral("Dados &Export."));
        l.botao(QStringLiteral("btnInfRetImpostos"), QStringLiteral("Retenção Imp."));
        l.botao(QStringLiteral("btnDeducaoBaseISS"), QStringLiteral("Dedução base ISS"));
        l.botao(QStringLiteral("btPrevImpostos"), QStringLiteral("Previsão de Impostos"));
        l.botao(QStringLiteral("btnPrevisaoImpostos"), QStringLiteral("Pré-visualização da NF-e"));
        l.botao(QStringLiteral("btnAjuda"), QStringLiteral("?"), 24);
        for (const char* n : {"btItensImportacao", "btItensExportacao", "btnInfRetImpostos", "btnDeducaoBaseISS"})
            controles_.Controle(QString::fromLatin1(n))->setEnabled(false);
        // btnInfRetImpostos is in both lists, so it needs enabling as well as showing before it
        // can be used. btPrevImpostos is only hidden and works as soon as it is shown.
        for (const char* n : {"btnInfRetImpostos", "btPrevImpostos"})
            controles_.Controle(QString::fromLatin1(n))->hide();
    }
    {
        TLinhaControles l(this, controles_, v);
        l.rotulo(QStringLiteral("Valor Nota Fiscal"));
        // Read-only keeps the clerk from typing but does not silence the change event: when the
        // program writes a new text here or in Retencoes, textChanged still runs
        // ValorNotaFiscalChange.
        l.junta(numero(this, 2), QStringLiteral("ValorNotaFiscal"), 90)->setReadOnly(true);
        l.rotulo(QStringLiteral("Retenções"), QStringLiteral("lbRetencoes"));
        l.junta(numero(this, 2), QStringLiteral("Retencoes"), 80)->setReadOnly(true);
        controles_.DefinirDica(QStringLiteral("Retencoes"), QStringLiteral("(ISS/IRRF/PIS/COFINS)"));
        l.botao(QStringLiteral("btnRetencoes"), QStringLiteral("..."), 24);
        controles_.DefinirDica(QStringLiteral("btnRetencoes"), QStringLiteral("Detalhes das retenções"));
        controles_.Controle(QStringLiteral("btnRetencoes"))->setEnabled(false);
        l.rotulo(QStringLiteral("Total Formas Pagamento"));
        l.junta(numero(this, 2), QStringLiteral("TotalFormasPagamento"), 90)->setReadOnly(true);
        l.rotulo(QStringLiteral("Diferença"), QStringLiteral("lbDiferenca"));
        l.junta(numero(this, 2), QStringLiteral("DiferencaTotal"), 90)->setReadOnly(true);
        l.botao(QStringLiteral("btnFormaPagamento"), QStringLiteral("&Formas Pagamento"));
        l.botao(QStringLiteral("sbInformacaoPrazo"), QStringLiteral("i"), 24);
        controles_.Controle(QStringLiteral("btnFormaPagamento"))->setEnabled(false);
        controles_.Controle(QStringLiteral("sbInformacaoPrazo"))->hide();
    }
    auto* rodape = new QHBoxLayout;
    v->addLayout(rodape);
    {
        auto [resumo, lr] = grupo(QStringLiteral("GroupBoxResumo"), QStringLiteral("Resumo Formas de Pagamento"));
        auto* grade = new QGridLayout;
        // Nine hidden lines named FPagto1 to FPagto9, laid out three to a row from left to right.
        // For i = 4 the name is FPagto5 and the place is row 1, column 1, counted from 0.
        for (int i = 0; i < 9; ++i) {
            auto* linha = new QLabel(this);
            linha->setObjectName(QStringLiteral("FPagto%1").arg(i + 1));
            linha->hide();
            controles_.Registrar(linha);
            grade->addWidget(linha, i / 3, i % 3);
        }
        lr->addLayout(grade);
        auto* credito = new QLabel(this);
        credito->setObjectName(QStringLiteral("lblCreditoDesconto"));
        QPalette p = credito->palette();
        // Without a colour group, setColor applies to the active, inactive and disabled states
        // alike. The text therefore stays red although the group around it is disabled below.
        p.setColor(QPalette::WindowText, Qt::red);
        credito->setPalette(p);
        credito->hide();
        controles_.Registrar(credito);
        lr->addWidget(credito);
        // Nothing in the summary is meant to be edited. Disabling the group disables the labels
        // inside it, which can still be shown and given a text.
        resumo->setEnabled(false);
        rodape->addWidget(resumo, 1);
    }
}

void TFFatura::montarTransportadora(QVBoxLayout* v)
{
    {
        TLinhaControles l(this, controles_, v);
        l.rotulo(QStringLiteral("Transportadora"));
        l.junta(texto(this, 4), QStringLiteral("CodTranspt"), 50)->setEnabled(false);
        l.junta(lista(this), QStringLiteral("MostraTransportadora"), 260)->setEnabled(false);
        auto* uf = l.junta(maiusculas(texto(this, 2)), QStringLiteral("UFTransp"), 35);
        uf->setEnabled(false);
        // Besides being disabled it refuses the focus, so the clerk's way through the fields
        // passes over it even if the program enables it later.
        uf->setFocusPolicy(Qt::NoFocus);
    }
    {
        TLinhaControles l(this, controles_, v);
        l.rotulo(QStringLiteral("Placa do Veículo"));
        l.junta(maiusculas(texto(this, 7)), QStringLiteral("Placa"), 80)->setEnabled(false);
        l.rotulo(QStringLiteral("UF do veículo"));
        l.junta(maiusculas(texto(this, 2)), QStringLiteral("UFVeiculo"), 35)->setEnabled(false);
        l.rotulo(QStringLiteral("RNTRC"));
        l.junta(texto(this, 17), QStringLiteral("MERntRc"), 130);
        controles_.DefinirDica(QStringLiteral("MERntRc"), QStringLiteral("Registro nacional de transportador de carga"));
    }
    auto* volumes = new QGroupBox(QStringLiteral("Volumes"), this);
    volumes->setObjectName(QStringLiteral("gbVolumes"));
    controles_.Registrar(volumes);
    auto* lv = new QVBoxLayout(volumes);
    {
        TLinhaControles l(this, controles_, lv);
        l.rotulo(QStringLiteral("Quantidade"));
        auto* qtd = l.junta(numero(this, 2), QStringLiteral("QtdVolumes"), 80);
        // The limit counts characters, not digits, so the decimal separator uses one of them. With
        // two decimals, nine characters leave room for six whole digits, as in 999999,99.
        qtd->setMaxLength(9);
        l.botao(QStringLiteral("btnCalculaVolume"), QStringLiteral("..."), 24);
        controles_.DefinirDica(QStringLiteral("btnCalculaVolume"), QStringLiteral("Efetuar o recálculo automático dos volumes"));
        l.rotulo(QStringLiteral("Espécie")).junta(texto(this, 20), QStringLiteral("Especie"), 150);
        l.rotulo(QStringLiteral("Marca")).junta(texto(this, 40), QStringLiteral("MarcaVolume"), 150);
    }
    {
        TLinhaControles l(this, controles_, lv);
        l.rotulo(QStringLiteral("Numeração")).junta(texto(this, 40), QStringLiteral("NumeracaoVolume"), 150);
        l.rotulo(QStringLiteral("Lacres")).junta(texto(this, 40), QStringLiteral("NumeroLacre"), 150);
        // Nine characters with three decimals leave five whole digits, as in 99999,999, for the
        // gross as for the net weight.
        l.rotulo(QStringLiteral("Peso Bruto")).junta(numero(this, 3), QStringLiteral("PesoBruto"), 90)->setMaxLength(9);
        l.rotulo(QStringLiteral("Peso Líquido")).junta(numero(this, 3), QStringLiteral("PesoLiq"), 90)->setMaxLength(9);
    }
    v->addWidget(volumes);
}

// Two inner pages: the three memos, and the taxpayer's observation with its field and text. The
// memos are stacked in the order in which the helper below is called.
void TFFatura::montarComentarios(QVBoxLayout* v)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("PageComentarios"));
    controles_.Registrar(abas);

    auto* anotacoes = new QWidget(this);
    anotacoes->setObjectName(QStringLiteral("TabAnotacoes"));
    controles_.Registrar(anotacoes);
    auto* la = new QVBoxLayout(anotacoes);
    // "Configurar", the popup of both memos: the default texts of the branch.
    auto* configurar = new QAction(QStringLiteral("Configurar"), this);
    configurar->setObjectName(QStringLiteral("Configurar1"));
    // Registered like a widget so that the table can name it. ligarEventos finds it as an action
    // and connects it once, so the choice runs the same handler from either memo.
    controles_.Registrar(configurar);
    // Adds a caption and a memo of fixed height to the page and returns the memo, which only
    // DadosAdic needs for its font. Popup says whether the memo gets the Configurar menu.
    auto memo = [&](const QString& Nome, const QString& Legenda, int Altura, bool Popup) {
        la->addWidget(new QLabel(Legenda, this));
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(Nome);
        m->setTabChangesFocus(true);  // <Tab> leaves the memo, Enter breaks the line
        m->setFixedHeight(Altura);
        if (Popup) {
            // The memo's actions take the place of Qt's usual menu with copy and paste. Anotacoes,
            // created without Popup, keeps the usual one.
            m->setContextMenuPolicy(Qt::ActionsContextMenu);
            m->addAction(configurar);
        }
        controles_.Registrar(m);
        la->addWidget(m);
        return m;
    };
    memo(QStringLiteral("Observacao"), QStringLiteral("Observação <Tab> p/ sair"), 80, true);
    QPlainTextEdit* dados = memo(QStringLiteral("DadosAdic"), QStringLiteral("Dados Adicionais <Tab> p/ sair"), 170, true);
    // A fixed-width font keeps columns aligned in the additional data. The style hint matters only
    // where Courier New is not installed: Qt then looks for another fixed-width font.
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    dados->setFont(fixa);
    memo(QStringLiteral("Anotacoes"), QStringLiteral("Anotações"), 60, false);
    abas->addTab(anotacoes, QStringLiteral("Comentários"));

    // The taxpayer's observation of the invoice: a field and its text.
    auto* contribuinte = new QWidget(this);
    contribuinte->setObjectName(QStringLiteral("TabObsContribuinte"));
    auto* lc = new QVBoxLayout(contribuinte);
    {
        TLinhaControles l(this, controles_, lc);
        l.rotulo(QStringLiteral("Campo")).junta(texto(this, 20), QStringLiteral("edtObsContribCampo"), 160);
        l.rotulo(QStringLiteral("Texto")).junta(texto(this, 60), QStringLiteral("edtObsContribTexto"), 400);
    }
    lc->addStretch();
    abas->addTab(contribuinte, QStringLiteral("Obs. Contribuinte"));
    v->addWidget(abas);
}

void TFFatura::montarCamposLivres(QVBoxLayout* v)
{
    // Fields 1 to 4 take texts, 5 to 8 numbers, 9 a date.
    for (int n = 1; n <= 9; ++n) {
        TLinhaControles l(this, controles_, v);
        auto* rotulo = new QLabel(QStringLiteral("Campo Livre %1").arg(n), this);
        rotulo->setMinimumWidth(150);
        l.junta(rotulo, QStringLiteral("LCampoLivreNf%1").arg(n));
        // Only the chosen branch creates a widget: n = 3 gives a text of up to 60 characters, n =
        // 6 a number with two decimals and n = 9 a text of up to 10. The cast gives the branches a
        // common type. The table relies on this split: fields 5 to 8 share a key handler and field
        // 9 has an exit handler.
        QLineEdit* campo = n <= 4 ? texto(this, 60) : n <= 8 ? static_cast<QLineEdit*>(numero(this, 2)) : texto(this, 10);
        l.junta(campo, QStringLiteral("ECampoLivre%1").arg(n), n <= 4 ? 300 : 100);
    }
}

void TFFatura::montarEmbarque(QVBoxLayout* v)
{
    TLinhaControles l(this, controles_, v);
    // Reaching this list with Enter opens it and moves its selection on by one; focoMudou does
    // that.
    l.rotulo(QStringLiteral("UF de Embarque")).junta(lista(this), QStringLiteral("MostraEstado"), 70);
    l.rotulo(QStringLiteral("Local de Embarque")).junta(texto(this, 60), QStringLiteral("LocalEmbarque"), 250);
    l.rotulo(QStringLiteral("Local de Despacho")).junta(texto(this, 60), QStringLiteral("LocalDespacho"), 250);
}

void TFFatura::montarConstrucaoCivil(QVBoxLayout* v)
{
    TLinhaControles l(this, controles_, v);
    // Both fields of this page share one key handler, edtNumeroArtKeyPress, so a change in the
    // characters it accepts affects the two.
    l.rotulo(QStringLiteral("Código da obra (CEI)")).junta(maiusculas(texto(this, 15)), QStringLiteral("edtMatriculaCei"), 140);
    l.rotulo(QStringLiteral("Número da ART")).junta(maiusculas(texto(this, 15)), QStringLiteral("edtNumeroArt"), 140);
    controles_.DefinirDica(QStringLiteral("edtNumeroArt"),
                           QStringLiteral("Informe o código ART desconsiderando os zeros após o ano."));
}

QWidget* TFFatura::montarFinal()
{
    // final is a keyword only in class and method declarations, so it can serve as a variable name
    // here.
    auto* final = new QGroupBox(this);
    final->setObjectName(QStringLiteral("gbFinal"));
    controles_.Registrar(final);
    auto* v = new QVBoxLayout(final);
    TLinhaControles l(this, controles_, v);
    l.botao(QStringLiteral("btOk"), QStringLiteral("&Ok"), 100).botao(QStringLiteral("BtCancelar"), QStringLiteral("&Cancelar"), 100);
    return final;
}

// --- events ---------------------------------------------------------------------

void TFFatura::ligarEventos()
{
    // A currency picked with the mouse moves on to the next field.
    connect(static_cast<QComboBox*>(controles_.Controle(QStringLiteral("MostraMoeda"))), &QComboBox::activated, this,
            [this] {
                // The signal also comes when the item is picked with the keyboard. With Enter or
                // Esc the key handling decides where the focus goes, and moving it here too could
                // skip a field. After a mouse pick the last key is normally 0, because eventFilter
                // clears it on release.
                if (motor_->Preparacao().UltimaTecla() != VK_RETURN && motor_->Preparacao().UltimaTecla() != VK_ESCAPE)
                    FocaProximo(true);
            });
    for (const TLigacao& l : kLigacoes) {
        const QString nome = QString::fromLatin1(l.Controle);
        // The form's own events are no signals of a control: creation is run by the constructor,
        // showing by showEvent and activation by event.
        if (nome == kForm)
            continue;
        // Checks every row, also those that get no connection below, so a mismatch between the
        // table and the screen shows when the form is built and not when the clerk first leaves
        // the field.
        if (!controles_.Tem(nome))
            controles_.Controle(nome);  // raises: the table names a control the form lacks
        if (l.Evento != TEvento::Clique && l.Evento != TEvento::Mudanca)
            continue;  // exits, entries and keys are dispatched as they happen
        const TEvento evento = l.Evento;
        // Copies the name and the event into the lambda, since the connection outlives this turn
        // of the loop. It goes through Disparar, because an exception must not escape from a slot
        // into Qt's event loop.
        auto dispara = [this, nome, evento] { Disparar(nome, evento); };
        // An action is no widget and has only one signal of interest, so it is connected here and
        // the tests by widget type below are skipped.
        if (QAction* a = controles_.Acao(nome)) {
            connect(a, &QAction::triggered, this, dispara);
            continue;
        }
        QWidget* w = controles_.Controle(nome);
        // The two events differ in who can cause them. For a drop-down list or a button a click is
        // the user's choice, as activated and clicked do not follow from setting an index or a
        // tick. A change is reported by textChanged or currentIndexChanged, which also follow from
        // values set by the program, so engine handlers wired to changes run while the engine
        // itself fills the fields. A control of another type gets no connection.
        if (evento == TEvento::Clique) {
            if (auto* r = qobject_cast<TRadioGroup*>(w))
                connect(r, &TRadioGroup::escolhaMudou, this, dispara);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                connect(c, &QComboBox::activated, this, dispara);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                connect(b, &QAbstractButton::clicked, this, dispara);
        } else if (auto* e = qobject_cast<QLineEdit*>(w))
            connect(e, &QLineEdit::textChanged, this, dispara);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::currentIndexChanged, this, dispara);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            connect(m, &QPlainTextEdit::textChanged, this, dispara);
    }
}

// Lets FormKeyDown ask first whether a field has a key handler, so keys for the other fields go
// straight on to the base class.
bool TFFatura::Ligado(const QString& Controle, TEvento Evento)
{
    return ligacoes().contains({Controle, static_cast<int>(Evento)});
}

// Runs the handler of a pair without catching anything. The constructor relies on that; the other
// events come through Disparar.
void TFFatura::executar(const QString& Controle, TEvento Evento, QChar* Tecla)
{
    // For an unknown pair value returns a null pointer. That is the usual case for exits and
    // entries, since focoMudou reports them for every named control and the table lists only some.
    const TAcao acao = ligacoes().value({Controle, static_cast<int>(Evento)});
    if (!acao)
        return;
    // Stands in for callers without a typed character, because the handlers take a reference.
    // Whatever a handler writes into it is lost.
    QChar nada;
    acao(*motor_, Tecla ? *Tecla : nada);
}

// The normal way to run a handler. False means that it failed and the clerk has seen the message;
// true means no failure and is also the answer when the pair has no handler at all.
bool TFFatura::Disparar(const QString& Controle, TEvento Evento, QChar* Tecla)
{
    return protegido([&] { executar(Controle, Evento, Tecla); });
}

// What a click, a key or an exit runs: a failure is shown to the clerk and
// the form stays as the failed step left it.
bool TFFatura::protegido(const std::function<void()>& Acao)
{
    // Catches whatever derives from std::exception. Nothing is rolled back, so a handler that
    // fails halfway has to leave its own data in order.
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

// Turns the application's focus changes into an exit of one control and an entry into another. It
// works with registered names and not with widgets, because the focus may sit on an inner part of
// a control, such as one button of a radio group.
void TFFatura::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_)
        return;
    // A widget outside the form, or none at all, gives an empty name. Going from a field to
    // another window is therefore an exit without an entry, and coming back is an entry without an
    // exit.
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    // Equal names mean a move inside one control, for example between two freight types: that is
    // no exit and must not run the exit handler. Two empty names mean that the change happened
    // outside the form.
    if (saiu == entrou)
        return;
    // The exit comes first, so the field left behind is dealt with before the new one is entered.
    // Several exit handlers ask whether the last key was 13, the code of Enter, so that key must
    // still be recorded at this moment.
    if (!saiu.isEmpty())
        Disparar(saiu, TEvento::Saida);
    if (entrou.isEmpty())
        return;
    Disparar(entrou, TEvento::Entrada);
    // The currency, the cash account and the state of shipment drop their
    // lists when reached with Enter (the currency and the account only
    // while no code is typed).
    const bool comEnter = motor_->Preparacao().UltimaTecla() == VK_RETURN;
    // The list opens only while CodMoeda is empty; with a code typed the choice is already made
    // and an open list would be in the way. The cast relies on montarCabecalho having created a
    // drop-down list under this name.
    if (comEnter && entrou == QLatin1String("MostraMoeda") && Texto(QStringLiteral("CodMoeda")).isEmpty())
        static_cast<QComboBox*>(controles_.Controle(entrou))->showPopup();
    if (comEnter && entrou == QLatin1String("MostraContaCxa") && Texto(QStringLiteral("ContaCxa")).isEmpty())
        static_cast<QComboBox*>(controles_.Controle(entrou))->showPopup();
    if (comEnter && entrou == QLatin1String("MostraEstado")) {
        auto* estado = static_cast<QComboBox*>(controles_.Controle(entrou));
        estado->showPopup();
        // Moves the selection on by one but not past the end. With nothing chosen -1 becomes 0, on
        // the last of 27 items 26 stays 26, and in an empty list the result is -1, which keeps it
        // without a choice.
        estado->setCurrentIndex(qMin(estado->currentIndex() + 1, estado->count() - 1));
    }
}

// --- IVisaoFatura -----------------------------------------------------------------

QString TFFatura::Titulo() const { return windowTitle(); }
// From here on the view methods mostly pass the call to controles_ with the control's name. They
// do not catch errors, so a failure goes back to the engine handler that asked.
void TFFatura::DefinirTitulo(const QString& Titulo) { setWindowTitle(Titulo); }
QStringList TFFatura::Linhas(const QString& Controle) const { return controles_.Linhas(Controle); }
void TFFatura::DefinirLinhas(const QString& Controle, const QStringList& Linhas) { controles_.DefinirLinhas(Controle, Linhas); }
void TFFatura::DefinirItens(const QString& Controle, const QStringList& Itens) { controles_.DefinirItens(Controle, Itens); }
void TFFatura::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}
int TFFatura::Indice(const QString& Controle) const { return controles_.Indice(Controle); }
// On a drop-down list wired for changes a new index also runs its change handler, because
// currentIndexChanged does not tell the clerk from the program. The click handlers stay quiet, as
// they hang on activated.
void TFFatura::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }

// Does nothing for a control that is not a drop-down list. A name that is not registered still
// raises, in Controle.
void TFFatura::AbrirLista(const QString& Controle)
{
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}
QList<QStringList> TFFatura::Grade(const QString& Controle) const { return controles_.Grade(Controle); }

void TFFatura::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(Controle, Linhas);
}

void TFFatura::MostrarPagina(const QString& Paginas, const QString& Pagina) { controles_.MostrarPagina(Paginas, Pagina); }
// The close ordered by the engine. The flag makes closeEvent skip the questions it asks for other
// closes, so the engine can close the form even while its own run still counts as active.
void TFFatura::Fechar()
{
    fechadoPeloMotor_ = true;
    TFrmChildBasico::Fechar();
    // Cleared again so that a form that stays open asks its questions at the next close. Writing
    // to the member here relies on the form being deleted later, by DeferredDelete, and not inside
    // the base class's Fechar.
    fechadoPeloMotor_ = false;
}

// --- IFormularioFatura --------------------------------------------------------------

void TFFatura::PDefineDocumento(TDigitacaoEmissaoNfBO& Documento) { motor_->DefinirDocumentoDigitacao(&Documento); }

void TFFatura::SetVlrNota(double Valor)
{
    // Nothing checks this cast when it runs. It holds because montarFaturamento creates VlrNota as
    // a numeric edit, so a change of type there must be followed here.
    static_cast<TNumEdit*>(controles_.Controle(QStringLiteral("VlrNota")))->SetValue(Valor);
}

// Read-only and disabled are separate states. VlrNota starts disabled, and lifting the read-only
// state here does not enable it.
void TFFatura::SetVlrNotaSomenteLeitura(bool SomenteLeitura)
{
    static_cast<QLineEdit*>(controles_.Controle(QStringLiteral("VlrNota")))->setReadOnly(SomenteLeitura);
}

// Does what leaving the field would do, without moving the focus. A failure is shown to the clerk,
// and the caller is not told.
void TFFatura::DescontoPercExit() { Disparar(QStringLiteral("DescontoPerc"), TEvento::Saida); }
void TFFatura::SetTipoFrete(int Indice) { DefinirIndice(QStringLiteral("TipoFrete"), Indice); }
QStringList TFFatura::DadosAdic() const { return Linhas(QStringLiteral("DadosAdic")); }
void TFFatura::SetDadosAdic(const QStringList& Linhas) { DefinirLinhas(QStringLiteral("DadosAdic"), Linhas); }
void TFFatura::setBaseNotas(TSQLConnection* Base) { baseNotas_ = Base; }
bool TFFatura::FFaturando() const { return motor_->Execucao().FFaturando(); }

// Prints an order through this form: its values are first written into the fields and then the
// printing runs on the same engine. Discounts, freight and other expenses are wired for changes,
// so writing them also runs the handlers of the totals.
void TFFatura::PImprimePedidoTabulado(const TPedidoImpressao& Pedido, TPrintFast& Motor, bool Configurar)
{
    // Hides the helper of the same name that creates edits: inside this method numero formats an
    // amount as a text with two decimals.
    const auto numero = [](double Valor) { return formatoBR::numero(Valor, 2); };
    DefinirTexto(QStringLiteral("NumOrdem"), Pedido.NumOrdem);
    DefinirTexto(QStringLiteral("CodDocto"), Pedido.CodDocto);
    DefinirTexto(QStringLiteral("DescontoPerc"), numero(Pedido.DescontoPerc));
    DefinirTexto(QStringLiteral("DescontoVlr"), numero(Pedido.DescontoVlr));
    DefinirTexto(QStringLiteral("Frete"), numero(Pedido.Frete));
    DefinirTexto(QStringLiteral("OutrasDespesas"), numero(Pedido.OutrasDespesas));
    DefinirTexto(QStringLiteral("NoCopias"), QString::number(Pedido.NoCopias));
    // A negative freight type means none was given and leaves the present choice standing. Zero is
    // a real choice, CIF, and is applied.
    if (Pedido.TipoFrete >= 0)
        DefinirIndice(QStringLiteral("TipoFrete"), Pedido.TipoFrete);
    TFormulariosFatura(*motor_).PImprimePedidoTabulado(Motor, Configurar);
}

// Makes the form visible and brings it to the front, whether it lives in a child window of the
// main window or stands alone.
void TFFatura::Show()
{
    show();
    // Abrir left the child window hidden, and a form inside a hidden parent does not appear, so
    // the window has to be shown too. Without such a parent the form is a window of its own and is
    // raised directly.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        janela->show();
        if (QMdiArea* area = janela->mdiArea())
            area->setActiveSubWindow(janela);
    } else {
        raise();
        activateWindow();
    }
}

// The close asked for from outside. It leaves fechadoPeloMotor_ unset, unlike Fechar, so
// closeEvent checks for running work and lets the engine refuse.
void TFFatura::Close() { TFrmChildBasico::Fechar(); }

// --- keys, activation and closing ---------------------------------------------------

bool TFFatura::FormKeyDown(QKeyEvent* Evento)
{
    // A key waits while another is still at work (a message it opened).
    if (motor_->Preparacao().TratandoTecla())
        return false;
    // Works with Windows key codes, the VK values, which the engine also uses for the last key.
    const int tecla = CodigoTecla(Evento);
    const QString foco = Focado();
    // Enter, Esc and Up steer the movement between fields, so the engine decides about them. The
    // other keys are recorded, offered to the field's key handler and then passed to the base
    // class.
    if (tecla == VK_RETURN || tecla == VK_ESCAPE || tecla == VK_UP) {
        const bool lista = ListaAberta();
        // Another box's open list takes Esc and the arrows itself.
        if (lista && foco != QLatin1String("MostraMoeda") && foco != QLatin1String("MostraContaCxa"))
            return false;
        // The engine gets the state of the focus as plain flags and does not have to look at
        // widgets. After the return above, an open list can only be the one of the currency or of
        // the cash account.
        TPreparacaoFatura::TEstadoTeclado estado;
        estado.MemoFocado = foco == QLatin1String("Observacao") || foco == QLatin1String("DadosAdic");
        estado.MoedaAberta = lista && foco == QLatin1String("MostraMoeda");
        estado.ListaAberta = lista;
        estado.SelecaoFocada = foco == QLatin1String("CBxBanco") || foco == QLatin1String("CbxCarteira") ||
                               foco == QLatin1String("MostraEstado");
        // Read before the engine handles the key, so that the answer at the end depends on the
        // state in which the key arrived.
        const bool ocupado = motor_->Execucao().FFaturando();
        using TAcaoTecla = TPreparacaoFatura::TAcaoTecla;
        // Stays Nenhuma when the engine's handler throws. protegido has then shown the message,
        // and the focus does not move.
        TAcaoTecla acao = TAcaoTecla::Nenhuma;
        protegido([&] { acao = motor_->Preparacao().FormKeyDown(tecla, estado); });
        // Keeps the form's own copy equal to the engine's, which may have recorded something other
        // than the key just pressed.
        UltimaTecla = motor_->Preparacao().UltimaTecla();
        switch (acao) {
        case TAcaoTecla::Proximo:
            FocaProximo(true);
            return true;
        case TAcaoTecla::Anterior:
            FocaProximo(false);
            return true;
        // The open list is closed before the code is emptied and the focus goes back to CodMoeda;
        // otherwise it would stay open over the form after the focus had left it.
        case TAcaoTecla::LimparMoeda:
            if (auto* combo = qobject_cast<QComboBox*>(focusWidget()))
                combo->hidePopup();
            DefinirTexto(QStringLiteral("CodMoeda"), QString());
            Focar(QStringLiteral("CodMoeda"));
            return true;
        // No movement was asked for, so the result below decides whether the widget still gets the
        // key. Enter in Observacao gives false and the memo breaks the line; Enter in Placa gives
        // true and is used up. Up in CBxBanco gives false and changes the choice; Esc gives true.
        // If the billing was running when the key came, each of the three keys is used up.
        case TAcaoTecla::Nenhuma:
            break;
        }
        // Enter breaks the line in the memos and Up changes a choice; Esc
        // and the rest are the form's.
        return ocupado || tecla == VK_ESCAPE || (tecla == VK_RETURN && !estado.MemoFocado) ||
               (tecla == VK_UP && !estado.SelecaoFocada && !estado.MemoFocado && !lista);
    }
    // Recorded before the field or the base class sees the key, so that an exit it causes can ask
    // which key was the last one.
    motor_->Preparacao().DefinirUltimaTecla(tecla);
    // While the billing runs or the form closes, keys do nothing.
    if (motor_->Execucao().FFaturando()) {
        // The key is forgotten as well as swallowed, so no later exit takes it for the reason the
        // focus moved.
        motor_->Preparacao().DefinirUltimaTecla(0);
        UltimaTecla = 0;
        return true;
    }
    // The typed character goes to the field's key handler, which may drop it.
    if (!Evento->text().isEmpty() && !foco.isEmpty() && Ligado(foco, TEvento::Tecla)) {
        // Only the first character of the event's text is offered. Keys such as Backspace can
        // carry a control character as their text, so a handler may meet those as well as letters
        // and digits.
        QChar c = Evento->text().at(0);
        // The handler reports through c: null drops the key, and anything else lets the original
        // event go on unchanged, so writing a different character into c does not replace the
        // typed one. If the handler fails, c keeps its value and the key goes on.
        Disparar(foco, TEvento::Tecla, &c);
        if (c.isNull())
            return true;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

// Watches for key releases in the form and the widgets inside it. The event is not used up: the
// base class still gets it.
bool TFFatura::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The last key counts only while it is held down. Clearing it on release lets the exit
    // handlers and focoMudou tell a move made with Enter from a later one made with the mouse.
    if (motor_ && Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))))
        motor_->Preparacao().DefinirUltimaTecla(0);
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFFatura::event(QEvent* Evento)
{
    // The base class deletes the form on DeferredDelete: the event's type is
    // read first and nothing of the form is read after a deletion.
    const QEvent::Type tipo = Evento->type();
    const bool r = TFrmChildBasico::event(Evento);
    // The type is tested first on purpose: after a DeferredDelete the comparison fails and motor_,
    // which would then be gone, is not read.
    if (tipo == QEvent::WindowActivate && motor_) {
        // Forgets the key before the activation handler runs, so that a key pressed in another
        // window is not taken for one pressed here.
        motor_->Preparacao().DefinirUltimaTecla(0);
        Disparar(kForm, TEvento::Ativacao);
    }
    return r;
}

// Runs the engine's FormShow at each show event and not just the first, after the base class has
// done its part. The handler therefore has to cope with being called again.
void TFFatura::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    Disparar(kForm, TEvento::Exibicao);
}

void TFFatura::closeEvent(QCloseEvent* Evento)
{
    // Closing waits while a billing run or the bank slips are at work; a
    // close that fails leaves the form open.
    if (fechadoPeloMotor_) {
        // The engine has already decided to close, so neither the running work nor FormClose is
        // asked.
        TFrmChildBasico::closeEvent(Evento);
        return;
    }
    // Starts as a refusal. If FormClose throws, the value is never assigned and the form stays
    // open.
    bool aceito = false;
    // The order matters: FormClose is called only when neither the billing nor the bank slips are
    // running. After that the close is refused both when the call fails, which the clerk has then
    // been told, and when it answers no.
    if (motor_->Execucao().FFaturando() || motor_->Execucao().EmitindoBoleto()
        || !protegido([&] { aceito = motor_->Preparacao().FormClose(); }) || !aceito) {
        // Ignoring the event is what tells Qt to keep the window open. The base class is left out,
        // so none of its closing work is done.
        Evento->ignore();
        return;
    }
    TFrmChildBasico::closeEvent(Evento);
}
