// The customer register's window and its engines: the modes, the record,
// the checks, the save, the addresses and the related registers, each
// answered through its port, and the buttons and field events handed to
// them.
#include "registers/customers/screens/cad_clie.h"

#include "access/biometria/screens/fsenha_biometrica.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"
#include "params/parametros_bo.h"
#include "params/faturamento/parafat.h"
#include "params/vendas/paratlm.h"
#include "registers/customers/amarracao_fornecedor_cliente.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/consulta_cnpj_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/screens/import_fornec.h"
#include "registers/customers/screens/local_entrega.h"
#include "refdata/localidades/screens/filtro_cep.h"
#include "registers/customers/validacao_cad_clie.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins the customer window to its engines: it creates them, passes the creation switches on, and
// sends button clicks and field events to them. The window hands itself to the engines as their
// port, so many methods here are their way back to the controls. criarMotores must run before
// iniciarMotores, which runs FormCreate and fills the lists. After an action, atualizarGrades
// redraws the grids from engine state. estado_.Opcao holds the mode, while preenchendo_, saindo_
// and ativando_ stop events caused by the program from being taken for the user's.
const QString kDadosIniciaisOp = u"Dados Iniciais"_s;
// Compared with estado_.UltimaTecla: many exits check their field only when it was left with
// Enter, so clicking elsewhere skips the check.
constexpr int kEnterOp = 13;

// These controls are shown and hidden as one group: BtPesqClick and AbrirPesquisa show them,
// BtVoltarClick and Voltacons hide them.
const QStringList kBarraPesquisa = {u"LbPesquisa"_s, u"cbTipoFiltro"_s, u"EdtPesquisa"_s,
                                    u"BtLocalizar"_s, u"BtVoltar"_s,    u"GridCliente"_s};

// The loops that fill the lists and connect the fields run over this table, so a member missing
// here gets neither. Loops skip a member whose controls the window does not have.
constexpr TMembroRelacionado kMembros[] = {
    TMembroRelacionado::Status,      TMembroRelacionado::Segmento,         TMembroRelacionado::Vendedor,
    TMembroRelacionado::Transportadora, TMembroRelacionado::Prazo,         TMembroRelacionado::ContaContabil,
    TMembroRelacionado::Rota,        TMembroRelacionado::TipoVenda,        TMembroRelacionado::OperadoraCelular,
    TMembroRelacionado::Fornecedor,
};

// What the supplier import asks of the register beyond its controls.
class TDestinoImportFornecCadClie : public IDestinoImportacaoFornecedor {
public:
    // All three callbacks must be set, since calling an empty std::function throws. They are moved
    // in, so the caller's arguments are used up.
    TDestinoImportFornecCadClie(std::function<void(bool)> Mascara, std::function<void()> SemMascaraFones,
                                std::function<void()> Cidades)
        : mascara_(std::move(Mascara)), semMascaraFones_(std::move(SemMascaraFones)), cidades_(std::move(Cidades))
    {
    }
    void DefinirMascaraDocumento(bool Cnpj) override { mascara_(Cnpj); }
    void RemoverMascarasTelefone() override { semMascaraFones_(); }
    void ReabrirCidades() override { cidades_(); }

private:
    std::function<void(bool)> mascara_;
    std::function<void()> semMascaraFones_;
    std::function<void()> cidades_;
};

}  // namespace

// The order follows the dependencies: each engine is dereferenced to build a later one, so moving
// a line up could dereference a null pointer. endereco_, fiscais_, produtor_, contatos_ and
// contas_ are used but not created here and must exist already.
void TFCadClie::criarMotores()
{
    TSQLConnection* conexao = ConexaoPrincipal();
    campos_ = std::make_unique<TChecagensCamposCliente>(*this, estado_, *this, conexao);
    // gerais_ takes campos_->BuscaPorFone, the find-by-phone switch that the Fone exit also tests,
    // so campos_ has to come first.
    gerais_ = std::make_unique<TChecagensGeraisCliente>(*this, estado_, *this, conexao, campos_->BuscaPorFone);
    relacionadosChecagens_ = std::make_unique<TChecagensRelacionadosCliente>(*this, estado_, *this, conexao,
                                                                             campos_->AmarracaoConfirmada);
    validacao_ = std::make_unique<TValidacaoCadClie>(*campos_, *gerais_, *relacionadosChecagens_, *endereco_,
                                                     *fiscais_, *produtor_);
    motor_ = std::make_unique<TMotorCadClie>(*this, estado_, *this, *campos_, conexao);
    registro_ = std::make_unique<TRegistroCliente>(*this, estado_, *this, *this, conexao, *campos_, *fiscais_,
                                                   *contatos_, *contas_);
    oftalmologicos_ = std::make_unique<TDadosOftalmologicosCliente>(*this, estado_, *this, conexao);
    // The save works across several topics. The eye-care engine is passed as a plain pointer, and
    // ownership stays with oftalmologicos_.
    gravacao_ = std::make_unique<TGravacaoCliente>(
        *this, estado_, *this, conexao,
        TTopicosGravacaoCliente{*contatos_, *contas_, *campos_, *relacionadosChecagens_, oftalmologicos_.get()});
    enderecos_ = std::make_unique<TEnderecosCliente>(*this, estado_, *this, *campos_, *endereco_, conexao);
    // The lookup service is a separate object owned by the window, and it must be there before the
    // engine that is built on it.
    servicoCnpj_ = std::make_unique<TConsultaCPFCNPJServico>();
    consultaCnpj_ = std::make_unique<TConsultaCNPJCliente>(*this, *this, *campos_, *enderecos_, *servicoCnpj_);
    relacionados_ = std::make_unique<TRelacionadosCliente>(*this, estado_, *this, *relacionadosChecagens_, conexao);
    amarracao_ = std::make_unique<TAmarracaoFornecedorCliente>(conexao, *relacionadosChecagens_,
                                                               campos_->AmarracaoConfirmada);
    // Built last because it ties together the checks, the save, the record and the addresses, all
    // created above.
    ok_ = std::make_unique<TOkCadClie>(
        *this, estado_, *this,
        TOkCadClie::TTopicos{*validacao_, *gravacao_, *registro_, *enderecos_, *endereco_, *fiscais_, *campos_});
}

// The switches the creation works out, handed to every engine that keeps
// its own copy.
void TFCadClie::iniciarMotores()
{
    // This has to come first: the switches copied below are read from motor_ after it has run.
    motor_->FormCreate();
    // True when at least one of the three is in use. With UtilizaNFCe alone, NFeEmUso becomes true
    // while UtilizaNFeNFSe stays false, so the two must not be swapped.
    const bool nfe = motor_->UtilizaNFeNFSe || motor_->UtilizaNFCe || motor_->UtilizaREDF;
    campos_->NFeEmUso = nfe;
    campos_->UtilizaNFeNFSe = motor_->UtilizaNFeNFSe;
    registro_->UtilizaNFeNFSe = motor_->UtilizaNFeNFSe;
    registro_->UsaCartoes = motor_->UsaCartoes;
    enderecos_->SetUtilizaNFeNFSe(motor_->UtilizaNFeNFSe);
    enderecos_->SetUtilizaNFCe(motor_->UtilizaNFCe);
    enderecos_->SetUtilizaREDF(motor_->UtilizaREDF);
    endereco_->SetUtilizaREDF(motor_->UtilizaREDF);
    TParametrosBO* p = TParametrosBO::getInstancia(ConexaoPrincipal());
    // Both parameters are texts in which S means yes; another value, or an empty one, turns the
    // switch off.
    endereco_->SetBloqueiaCepNaoCadastrado(p->RetornaParatlm()->GetBloqueiaCepNaoCadastrado() == u"S"_s);
    produtor_->SetVendeAgrotoxicos(p->RetornaParafat()->GetVendeagrotoxicos() == u"S"_s);
    DefinirUtilizaNFeNFSe(motor_->UtilizaNFeNFSe);
    // The rows are opened before preencherListas copies them into the combos.
    relacionados_->AbrirListas();
    preencherListas();
}

// Copies each related register's rows into its combo, code first and description second. Members
// without a list name, without that control, or whose control is not a combo are passed over. It
// runs again whenever the window is activated.
void TFCadClie::preencherListas()
{
    for (TMembroRelacionado m : kMembros) {
        const QString lista = TRelacionadosCliente::CampoLista(m);
        if (lista.isEmpty() || !controles_.Tem(lista) || !qobject_cast<QComboBox*>(controles_.Controle(lista)))
            continue;
        QList<QPair<QString, QString>> linhas;
        for (const TLinhaRelacionado& l : relacionados_->Lista(m))
            linhas.append({l.Codigo, l.Descricao});
        controles_.DefinirLista(lista, linhas);
    }
}

// Starts an inclusion on behalf of another screen. AoIncluir is kept until Fechar finds that a
// customer was saved, and is then called with the new code.
void TFCadClie::AbrirParaOS(std::function<void(const QString&)> AoIncluir)
{
    aoIncluirOS_ = std::move(AoIncluir);
    motor_->OrigemChamada = u"OS"_s;
    // The save engine keeps its own copy of the origin, so a mark set on motor_ alone would not
    // reach it.
    SincronizarOrigem();
    // Shown already: the inclusion starts now (showing starts it otherwise).
    if (isVisible() && estado_.Opcao.isEmpty()) {
        // The leftovers of an earlier supplier link are cleared before the inclusion begins, just
        // as the BtInc button does.
        protegido([this] {
            amarracao_->Limpar();
            motor_->BtIncClick();
        });
        atualizarGrades();
    }
}

void TFCadClie::IncluirParaOS(std::function<void(const QString&)> AoIncluir)
{
    ::AbrirTelaMenu(u"Clientes"_s);
    // If the menu did not leave an instance open, nothing is started and AoIncluir is not called.
    if (TFCadClie* tela = Instancia())
        tela->AbrirParaOS(std::move(AoIncluir));
}

// Copies from motor_ to gravacao_, overwriting what the save engine holds. Calling it between a
// save and Fechar would wipe the new code that the save leaves in OrigemChamada.
void TFCadClie::SincronizarOrigem()
{
    gravacao_->OrigemChamada = motor_->OrigemChamada;
    gravacao_->VeioDaPesquisa = motor_->VeioDaPesquisa;
}

// Redraws what the engines may have changed without the controls knowing. It is cheap for the
// eye-care tab, which reacts only to a changed mode.
void TFCadClie::atualizarGrades()
{
    mostrarContatos();
    mostrarContas();
    mostrarPrazosFormas();
    acompanharModoOftalmologico();
}

bool TFCadClie::event(QEvent* Evento)
{
    // Every activation reads the settings and the drop-downs' rows again.
    if (Evento->type() == QEvent::WindowActivate && motor_ && !ativando_) {
        // A message shown while the settings are read can deactivate and reactivate the window.
        // The flag keeps that second activation from starting the work again inside the first.
        ativando_ = true;
        protegido([this] {
            motor_->FormActivate();
            relacionados_->AtualizarListas();
            preencherListas();
        });
        ativando_ = false;
    }
    return TFrmChildBasico::event(Evento);
}

// motor_ decides whether the window may close. The answer starts as true, so if the query ends
// without giving one, the window closes.
void TFCadClie::closeEvent(QCloseEvent* Evento)
{
    bool pode = true;
    protegido([this, &pode] { pode = motor_->FormCloseQuery(); });
    if (!pode) {
        Evento->ignore();
        return;
    }
    TFrmChildBasico::closeEvent(Evento);
}

// --- The buttons -------------------------------------------------------------

void TFCadClie::ligarBotoes()
{
    // Like the eye-care tab's helper, but the grids are redrawn after each click, so the actions
    // below need not do it. The name must belong to a registered button, because the cast is
    // unchecked.
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] {
                    protegido(Acao);
                    atualizarGrades();
                });
    };
    clique(u"BtInc"_s, [this] {
        amarracao_->Limpar();
        motor_->BtIncClick();
    });
    clique(u"BtAlt"_s, [this] {
        amarracao_->Limpar();
        motor_->BtAltClick();
    });
    clique(u"BtExc"_s, [this] { motor_->BtExcClick(); });
    clique(u"BtCons"_s, [this] { BtConsClick(); });
    clique(u"BtPesq"_s, [this] { BtPesqClick(); });
    clique(u"BtCancelar"_s, [this] { motor_->BtCancelarClick(); });
    // Calls the base class directly, which bypasses this class's own Fechar and with it the call
    // to aoIncluirOS_.
    clique(u"BtSair"_s, [this] { TFrmBasico::Fechar(); });
    clique(u"BtOk"_s, [this] { BtOkClick(); });
    clique(u"BtAnterior"_s, [this] { BtAnteriorClick(); });
    clique(u"BtProximo"_s, [this] { BtProximoClick(); });
    clique(u"btCopiaDados"_s, [this] { motor_->PCopiaDadosCliente(); });
    clique(u"btnRecuperaCPFCNPJ"_s, [this] { consultaCnpj_->btnRecuperaCPFCNPJClick(); });
    clique(u"btCep"_s, [this] { enderecos_->btCepClick(); });
    clique(u"btCepCob"_s, [this] { enderecos_->btCepCobClick(); });
    clique(u"btCepEnt"_s, [this] { enderecos_->btCepEntClick(); });
    clique(u"btCepNfe"_s, [this] { enderecos_->btnCepNfeClick(); });
    clique(u"BtIncluiCidade"_s, [this] { enderecos_->BtIncluiCidadeClick(); });
    clique(u"btnLocaisEntrega"_s, [this] { enderecos_->btnLocaisEntregaClick(); });
    // Pairs each add button with its related register; all of them end in the same BtIncluiClick.
    // Buttons that the window lacks are skipped by the test in the loop.
    const std::pair<const char16_t*, TMembroRelacionado> inclui[] = {
        {u"BtIncluiStatus", TMembroRelacionado::Status},
        {u"BtIncluiSeg", TMembroRelacionado::Segmento},
        {u"BtIncluiVend", TMembroRelacionado::Vendedor},
        {u"BtIncluiTransp", TMembroRelacionado::Transportadora},
        {u"BtIncluiPrazo", TMembroRelacionado::Prazo},
        {u"btOperadora", TMembroRelacionado::OperadoraCelular},
    };
    for (const auto& [nome, membro] : inclui) {
        const QString botao = QString::fromUtf16(nome);
        if (controles_.Tem(botao))
            clique(botao, [this, m = membro] { relacionados_->BtIncluiClick(m); });
    }
    // The supplier import: copies a supplier into the fields.
    clique(u"btImportar"_s, [this] {
        // The destination is a local object, so the import must not keep a reference to it after
        // Executar returns.
        TDestinoImportFornecCadClie destino(
            [this](bool Cnpj) { DefinirMascaraDocumento(Cnpj); },
            [this] {
                // With an input mask QLineEdit drops characters that do not fit; an empty mask
                // removes that limit for the phone and the fax.
                for (const QString& c : {u"Fone"_s, u"Fax"_s})
                    if (auto* e = qobject_cast<QLineEdit*>(controles_.Controle(c)))
                        e->setInputMask(QString());
            },
            [this] {
                // The engine reloads its cities and takes up the new code first; mostrarCidades
                // then copies the resulting names into the pickers.
                enderecos_->MostraCidadeDropDown();
                enderecos_->CodCidadeChange();
                mostrarCidades();
            });
        TFImportFornec::Executar(*this, destino, this);
    });
    ligarFichaCadastral();
    ligarOftalmologicos();
    ligarAcoesLaterais();
    ligarContrato();
    // The register's other satellites (selection, training video,
    // countries) are other screens still to come: they say so.
    for (const QString& b : {u"BtLista"_s, u"BtProcura"_s, u"btnVideoTrei"_s, u"BtIncluiPais"_s})
        if (controles_.Tem(b))
            clique(b, [] { TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s); });
    // The search list's choice, by a double click (Enter is the key filter's).
    connect(gridCliente_, &QAbstractItemView::doubleClicked, this, [this] {
        protegido([this] { GridClienteDblClick(); });
        atualizarGrades();
    });
}

// Leaves the search and returns the window to no mode. The list itself is closed even when the
// engines do not exist yet; the rest needs them.
void TFCadClie::BtVoltarClick()
{
    pesquisa_->BtVoltarClick();
    mostrarListaPesquisa();
    if (motor_) {
        campos_->ClienteSelecionado = false;
        motor_->POpVisiveis();
        for (const QString& c : kBarraPesquisa)
            controles_.Mostrar(c, false);
        DefinirStatus(0, QString());
        DefinirStatus(1, QString());
        motor_->PCamposVisiveis();
        // The mode is emptied before HabilitaOpcao, so that step works from the state without a
        // mode.
        estado_.Opcao.clear();
        motor_->HabilitaOpcao();
    }
}

void TFCadClie::BtConsClick() { motor_->BtConsClick(); }

// Enters search mode. P is set first because the later steps work under it, and Voltacons
// recognises a search by it.
void TFCadClie::BtPesqClick()
{
    estado_.Opcao = u"P"_s;
    DefinirStatus(0, u"Pesquisa"_s);
    pesquisa_->BtPesqClick();
    mostrarListaPesquisa();
    motor_->POpNaoVisiveis();
    motor_->PCamposNaoVisiveis();
    for (const QString& c : kBarraPesquisa)
        controles_.Mostrar(c, true);
    campos_->ClienteSelecionado = true;
    controles_.DefinirTexto(u"EdtPesquisa"_s, QString());
    // This is the engine's method, not the window's own PExecutaOpcao, so the grids wait for the
    // redraw that follows the button's click.
    motor_->PExecutaOpcao();
    // The focus is set at the end, once the search field has been shown and the mode has run.
    controles_.Focar(u"EdtPesquisa"_s);
}

// Opens the same list as BtPesqClick, but with a filter and a text already set, and runs the
// search at once. Since estado_.Opcao stays as it was, Voltacons can resume an alteration
// afterwards.
void TFCadClie::AbrirPesquisa(const QString& Filtro, const QString& Texto)
{
    // The list opened by a find-by field keeps the mode it was opened in.
    pesquisa_->BtPesqClick();
    mostrarListaPesquisa();
    motor_->POpNaoVisiveis();
    motor_->PCamposNaoVisiveis();
    for (const QString& c : kBarraPesquisa)
        controles_.Mostrar(c, true);
    // indexOf gives -1 for a filter that is not in the combo; qMax turns that into 0, so the first
    // filter is used.
    controles_.DefinirIndice(u"cbTipoFiltro"_s, qMax(0, controles_.Itens(u"cbTipoFiltro"_s).indexOf(Filtro)));
    controles_.DefinirTexto(u"EdtPesquisa"_s, Texto);
    BtLocalizarClick();
}

void TFCadClie::GridClienteDblClick()
{
    controles_.Habilitar(u"BtLimpaPrFr"_s, false);
    controles_.Habilitar(u"BtConfPrFr"_s, false);
    Voltacons();
}

// Brings the row chosen in the list back to the form. A search becomes a consultation: P turns
// into C. A list opened by a find-by field keeps its mode, say A, and that mode is carried out on
// the chosen customer at the end.
void TFCadClie::Voltacons()
{
    // Remembered before the mode is changed, as VeioDaPesquisa below still needs the answer.
    const bool daPesquisa = estado_.Opcao == u"P"_s;
    if (daPesquisa)
        estado_.Opcao = u"C"_s;
    motor_->VeioDaPesquisa = daPesquisa;
    // An empty code means no customer was chosen. The form is still brought back, but nothing is
    // loaded into it.
    const QString codigo = pesquisa_->Voltacons();
    mostrarListaPesquisa();
    if (!codigo.isEmpty())
        PMostraDados(codigo);
    relacionados_->CodigoChange(TMembroRelacionado::Fornecedor);
    DefinirStatus(1, QString());
    motor_->PCamposVisiveis();
    // The fields are locked after loading; an inclusion or alteration goes on to PExecutaOpcao at
    // the end.
    motor_->PCamposNaoEnabled();
    motor_->POpVisiveis();
    for (const QString& c : kBarraPesquisa)
        controles_.Mostrar(c, false);
    motor_->PTestaPermissao();
    // Without a customer there is nothing to consult, so the window goes back to its first tab
    // with no mode and nothing selected.
    if (codigo.isEmpty()) {
        MostrarAba(kDadosIniciaisOp);
        estado_.Opcao.clear();
        campos_->ClienteSelecionado = false;
        return;
    }
    controles_.Habilitar(u"BtCancelar"_s, true);
    controles_.Focar(u"BtCancelar"_s);
    // With a customer on screen, starting something else has to wait until Cancel ends this one,
    // so these buttons are disabled.
    for (const QString& c : {u"BtInc"_s, u"BtPesq"_s, u"BtLista"_s, u"BtCons"_s, u"BtProcura"_s, u"BtEtiquetas"_s,
                             u"BtOk"_s, u"btImportar"_s})
        controles_.Habilitar(c, false);
    campos_->ClienteSelecionado = true;
    for (const QString& c : {u"BtImprimir"_s, u"btCopiaDados"_s, u"BtIncluirFoto"_s, u"btContratoAbastec"_s})
        controles_.Habilitar(c, true);
    controles_.Mostrar(u"btListarContas"_s, true);
    controles_.Habilitar(u"btListarContas"_s, true);
    // Coming from P the mode is C by now and this is skipped. With A still set, the alteration is
    // started for the customer just shown.
    if (estado_.Opcao != u"C"_s)
        PExecutaOpcao();
}

// The engine picks the neighbour from the mode, the search origin, and the code and name on
// screen. An empty answer leaves the present customer in place.
void TFCadClie::BtAnteriorClick()
{
    const QString codigo = pesquisa_->BtAnteriorClick(estado_.Opcao, motor_->VeioDaPesquisa,
                                                      controles_.Texto(u"CodCliente"_s), controles_.Texto(u"Nome"_s));
    if (!codigo.isEmpty())
        PMostraDados(codigo);
}

void TFCadClie::BtProximoClick()
{
    const QString codigo = pesquisa_->BtProximoClick(estado_.Opcao, motor_->VeioDaPesquisa,
                                                     controles_.Texto(u"CodCliente"_s), controles_.Texto(u"Nome"_s));
    if (!codigo.isEmpty())
        PMostraDados(codigo);
}

// Trims each ordinary edit and reduces inner runs of white space to one blank, so "  Rua   Nova "
// becomes "Rua Nova".
void TFCadClie::PNormalizaEspacosEdits()
{
    static const QRegularExpression brancos(u"\\s+"_s);
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The edits of combos and masked edits keep their own text.
        if (qobject_cast<QComboBox*>(e->parentWidget()) || !e->inputMask().isEmpty() || e->isReadOnly())
            continue;
        const QString normal = e->text().trimmed().replace(brancos, u" "_s);
        // Text is set again only when it differs, which avoids needless textChanged signals and
        // cursor jumps.
        if (normal != e->text())
            e->setText(normal);
    }
}

void TFCadClie::BtOkClick()
{
    ok_->BtOkClick();
    // The save engine has its own copy of this flag, so its value is taken back into motor_, the
    // opposite direction to SincronizarOrigem.
    motor_->VeioDaPesquisa = gravacao_->VeioDaPesquisa;
}

// --- IPortaCadClie -------------------------------------------------------------

void TFCadClie::PMostraDados(const QString& CodCliente)
{
    // Both engines must know the code before anything is shown: registro_ loads by it, and motor_
    // keeps its own copy.
    registro_->CodigoMostrar = CodCliente;
    motor_->CodigoMostrar = CodCliente;
    registro_->PMostraDados();
    // Comes before atualizarGrades because it records the mode; in the other order a changed mode
    // would make the tab load twice.
    mostrarDadosOftalmologicos();
    motor_->PNomeCliente();
    atualizarGrades();
    PMudouClienteHistorico();
}

void TFCadClie::PTestaPermissao() { motor_->PTestaPermissao(); }

void TFCadClie::PCamposEnabled() { motor_->PCamposEnabled(); }

void TFCadClie::PCamposNaoEnabled() { motor_->PCamposNaoEnabled(); }

// Adds the redraw that the engine's own method does not do, which matters to callers outside a
// button click.
void TFCadClie::PExecutaOpcao()
{
    motor_->PExecutaOpcao();
    atualizarGrades();
}

void TFCadClie::PExclui()
{
    // The deletion runs in gravacao_, so that engine gets the current origin and search flag
    // first.
    SincronizarOrigem();
    gravacao_->PExclui(false);
    atualizarGrades();
}

QString TFCadClie::FVerificaCPFCNPJFornecedor(const QString& Digitos)
{
    return amarracao_->FVerificaCPFCNPJFornecedor(Digitos);
}

void TFCadClie::CodFornecExit() { relacionados_->CodigoExit(TMembroRelacionado::Fornecedor); }

// The port passes the kind of city as a plain number. It is cast without a check, so callers must
// use values that TipoCodigoCidade defines.
bool TFCadClie::FVerificaCidadeSemCodMunicipio(const QString& Codigo, int Tipo)
{
    return endereco_->FVerificaCidadeSemCodMunicipio(Codigo,
                                                     static_cast<TChecagensEnderecoCliente::TipoCodigoCidade>(Tipo));
}

// --- IPortaMotorCadClie ----------------------------------------------------------

QString TFCadClie::NivelAcesso() { return QString::number(sessaoAtual::nivelAcesso(u"FCadClie"_s)); }

// The window has two panels, so the index is clamped: 2 reads panel 1 and -1 reads panel 0.
QString TFCadClie::Status(int Painel) { return status_[qBound(0, Painel, 1)]->text(); }

void TFCadClie::MontarGradeContatos(const QStringList&)
{
    // The contacts engine lays its titles out by the NF-e switch it was
    // given at creation.
    contatos_->PMostraDadosContatos(QString());
    mostrarContatos();
}

void TFCadClie::PermitirEdicaoContatos(bool Sim)
{
    gridContatos_->setEditTriggers(Sim ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                             | QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
}

// Works on single-line edits and plain text boxes; other kinds of control are left unchanged
// without a message.
void TFCadClie::DefinirSomenteLeitura(const QString& Controle, bool Sim)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(Sim);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(Sim);
}

// The remark keeps its size and place in this window: nothing to restore.
void TFCadClie::RestaurarObservacao() {}

void TFCadClie::PCarregaHistorico(const QString&, const QString&) { PCarregaHistorico(); }

// The history panel may not have been created, hence the test.
void TFCadClie::PLimpaHistorico()
{
    if (historico_)
        historico_->Limpar();
}

void TFCadClie::PHabilitaRotaTipoVenda(bool PodeAlterarTipoVenda)
{
    for (const QString& c : {u"lbRota"_s, u"CodRota"_s, u"MostraRota"_s, u"RetemIss"_s})
        controles_.Habilitar(c, true);
    const bool tipoVenda = estado_.Opcao != u"A"_s || PodeAlterarTipoVenda;
    for (const QString& c : {u"lbTVenda"_s, u"CodTVenda"_s, u"MostraTVenda"_s})
        controles_.Habilitar(c, tipoVenda);
}

bool TFCadClie::ContasFiliaisVisiveis() { return contas_->Visivel(); }

void TFCadClie::FecharContasFiliais() { btFecharContasClick(); }

bool TFCadClie::PesquisarCliente(QString& CodCliente)
{
    // The result is shared between searches. It is emptied first, so that closing the search
    // without a choice does not return the customer picked last time.
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    CodCliente = ResultadoPesqCliente().CodClientePesq;
    return !CodCliente.isEmpty();
}

// Goes straight to the base class, so aoIncluirOS_ is not called on this path.
void TFCadClie::FecharJanela() { TFrmBasico::Fechar(); }

void TFCadClie::DestacarRotulo(const QString& Controle) { DefinirNegrito(Controle, true); }

void TFCadClie::RemoverMascaraFone()
{
    static_cast<QLineEdit*>(controles_.Controle(u"Fone"_s))->setInputMask(QString());
}

void TFCadClie::DestacarStatus(bool Sim)
{
    auto* barra = findChild<QStatusBar*>(u"StatusBar"_s);
    if (!barra)
        return;
    // A plain widget does not paint its palette's Window colour by itself; auto-fill is what makes
    // the yellow show.
    barra->setAutoFillBackground(Sim);
    QPalette paleta = barra->palette();
    // Switching off takes the colour from this window's own palette instead of a fixed one, so it
    // follows the current theme.
    paleta.setColor(QPalette::Window, Sim ? QColor(Qt::yellow) : palette().color(QPalette::Window));
    barra->setPalette(paleta);
    for (QLabel* painel : status_) {
        QFont fonte = painel->font();
        fonte.setBold(false);
        painel->setFont(fonte);
    }
}

// --- IPortaRegistroCliente ---------------------------------------------------------

void TFCadClie::DefinirChave(const QString& Combo, const QString& Chave) { controles_.DefinirTexto(Combo, Chave); }

int TFCadClie::IndiceItem(const QString& Combo) const { return controles_.Indice(Combo); }

void TFCadClie::DefinirIndiceItem(const QString& Combo, int Indice) { controles_.DefinirIndice(Combo, Indice); }

void TFCadClie::DefinirNegrito(const QString& Rotulo, bool Negrito)
{
    QWidget* w = controles_.Controle(Rotulo);
    // The font is copied and only its weight is changed, which keeps the label's family and size.
    QFont fonte = w->font();
    fonte.setBold(Negrito);
    w->setFont(fonte);
}

// --- IPortaGravacaoCliente -----------------------------------------------------------

void TFCadClie::MostrarStatus(int Painel, const QString& Texto)
{
    DefinirStatus(qBound(0, Painel, 1), Texto);
    // repaint draws at once, so the text appears even while a long save keeps the event loop from
    // running.
    status_[qBound(0, Painel, 1)]->repaint();
}

void TFCadClie::PLimpaConsultas() { oftalmologicos_->PLimpaDadosOftalmologicos(); }

void TFCadClie::PVoltaStatus()
{
    motor_->PVoltaStatus();
    atualizarGrades();
}

// Closes the window and, after an inclusion asked for by another screen, reports the new code to
// it. The code is copied first, and the callback runs after the window has been told to close.
void TFCadClie::Fechar()
{
    // After an inclusion asked for by the exchanges screen the save leaves
    // the new code in its origin mark.
    const QString codigo = gravacao_->OrigemChamada;
    // The mark has three states: empty for an ordinary use, OS for a request not yet saved, and
    // otherwise the saved code. An OS mark of 123 therefore counts as included, and 123 is handed
    // over.
    const bool incluido = !codigo.isEmpty() && codigo != u"OS"_s;
    // The mark is removed from motor_, so the next use of the window is not taken for a request
    // from the other screen.
    if (incluido)
        motor_->OrigemChamada.clear();
    TFrmBasico::Fechar();
    if (incluido && aoIncluirOS_) {
        // The callback is moved out and its field cleared before the call, so it runs once and may
        // itself register a new request.
        const auto aoIncluir = std::move(aoIncluirOS_);
        aoIncluirOS_ = nullptr;
        aoIncluir(codigo);
    }
}

// --- IPortaEnderecosCliente ------------------------------------------------------------

QString TFCadClie::TextoStatus() const { return status_[1]->text(); }

void TFCadClie::DefinirStatus(const QString& Texto) { DefinirStatus(1, Texto); }

// Qt keeps override cursors on a stack, so each call with true needs one with false, or the wait
// cursor stays.
void TFCadClie::CursorEspera(bool Ligado)
{
    if (Ligado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFCadClie::AbrirLista(const QString& Lista)
{
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Lista)))
        combo->showPopup();
}

void TFCadClie::MostrarCadastroCidades() { ::AbrirTelaMenu(u"Cidades1"_s); }

void TFCadClie::AbrirLocaisEntrega(const QString& CodCliente) { TFrmLocalEntrega::AbrirFilho(CodCliente); }

void TFCadClie::RevalidaTPOPadraoPrevenda()
{
    // The delivery state takes precedence and the main one stands in when it is blank: with
    // EstadoEnt SP and Estado PR, SP is used.
    const QString estado = controles_.Texto(u"EstadoEnt"_s).trimmed();
    fiscais_->PCarregaTPOPrevenda(estado.isEmpty() ? controles_.Texto(u"Estado"_s) : estado,
                                  controles_.Texto(u"edtTPOPadraoPrevenda"_s), true);
}

bool TFCadClie::FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep)
{
    REndereco escolhido;
    {
        // The inner block destroys the filter window before its result is copied out.
        TFFiltroCep filtro(this);
        filtro.PSelecionaCep(escolhido);
    }
    // The outputs are overwritten whatever happened, so callers must look at the result before
    // using them. A choice without a street counts as none.
    Rua = escolhido.Rua;
    Bairro = escolhido.Bairro;
    CodCidade = escolhido.CodCidade;
    Estado = escolhido.UF;
    Cep = escolhido.CEP;
    return !Rua.isEmpty();
}

bool TFCadClie::IdentificarPorDigital(QString& CodCliente)
{
    TVerificacaoBiometrica verificacao;
    TFSenhaBiometrica::Identifica(ConexaoPrincipal(), QString(), &verificacao, this);
    CodCliente = verificacao.CodCliente.trimmed();
    // Both are needed: a confirmed reading and a code that is not blank. CodCliente has been
    // overwritten even when the answer is false.
    return !verificacao.NaoConfirmada && !CodCliente.isEmpty();
}

void TFCadClie::FocarAposEnderecoEntrega()
{
    for (const QString& c : {u"CartaoCredito1"_s, u"CartaoCredito2"_s}) {
        QWidget* w = controles_.Controle(c);
        if (w->isVisible() && w->isEnabled()) {
            MostrarAba(u"Cartões"_s);
            w->setFocus();
            return;
        }
    }
    // isTabVisible tells whether the tab is offered at all, even if another one is current, so a
    // hidden personal tab is passed over.
    if (abas_->isTabVisible(abas_->indexOf(controles_.Controle(u"CampPes"_s)))) {
        PFocaCamposPessoais();
        return;
    }
    const int produtor = abas_->indexOf(controles_.Controle(u"ProdutorRural"_s));
    if (abas_->isTabVisible(produtor)) {
        abas_->setCurrentIndex(produtor);
        // When the address is disabled, the owner's name takes the focus in its place.
        QWidget* rua = controles_.Controle(u"EnderecoPR"_s);
        (rua->isEnabled() ? rua : controles_.Controle(u"NomeProp"_s))->setFocus();
        return;
    }
    // The contacts are the last resort, reached when none of the earlier places could take the
    // focus.
    MostrarAba(u"Contatos"_s);
    gridContatos_->setFocus();
}

// --- IPortaRelacionadosCliente -----------------------------------------------------------

// The window has two panels; the related registers' hints (panel 2) go to
// the second.
void TFCadClie::DefinirPainelStatus(int Painel, const QString& Texto) { DefinirStatus(qBound(0, Painel, 1), Texto); }

// Sets the current row of the drop-down's view, not of the combo, so the first row is highlighted
// without being chosen. An empty list has no row to mark.
void TFCadClie::SelecionarPrimeiraLinha(const QString& Lista)
{
    auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Lista));
    if (combo && combo->count() > 0)
        combo->view()->setCurrentIndex(combo->model()->index(0, 0));
}

void TFCadClie::FocarProximoControle() { FocaProximo(true); }

// The leading :: is needed: without it this method would call itself without end.
void TFCadClie::AbrirTelaMenu(const QString& NomeItem) { ::AbrirTelaMenu(NomeItem); }

void TFCadClie::AbrirTelaForm(const QString& NomeForm) { ::AbrirTelaForm(NomeForm); }

void TFCadClie::ConfigurarPesquisa(const QString& Tabela)
{
    // The table is passed through a shared variable, so it has to be set before the settings
    // window opens.
    TabelaPesquisa() = Tabela;
    TFConfPesq::Exibe();
}

// --- The field events ----------------------------------------------------------------

void TFCadClie::ligarCampos()
{
    using TEvento = std::function<void()>;
    const auto campo = [this](const QString& Nome) { return controles_.Controle(Nome); };

    // Leaving a field: its engine's exit.
    saidas_ = {
        {u"CodTipoPes"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->CodTipoPesExit2(); }},
        {u"CGCCPF"_s,
         [this] {
             // This step runs on each exit, whatever the key; the full check below it needs Enter.
             motor_->CGCCPFSaida();
             if (estado_.UltimaTecla == kEnterOp)
                 campos_->CGCCPFExit2();
         }},
        {u"Dt_Cadastro"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->Dt_CadastroExit2(); }},
        {u"Dt_ValCad"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->Dt_ValCadExit2(); }},
        {u"Dt_Nascimento"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->Dt_NascimentoExit2(); }},
        {u"Nome"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->NomeExit2(); }},
        {u"InscEst"_s, [this] { if (estado_.UltimaTecla == kEnterOp) campos_->InscEstExit2(); }},
        {u"NomeFantasia"_s, [this] { campos_->NomeFantasiaExit(*gerais_); }},
        // The phone: its check with Enter, and the find-by-phone of a
        // consultation.
        {u"Fone"_s, [this] {
             // In a consultation with find-by-phone on, leaving the field by mouse or Tab is
             // enough to start it; in other modes Enter is required.
             if (estado_.UltimaTecla == kEnterOp || (estado_.Opcao == u"C"_s && campos_->BuscaPorFone))
                 gerais_->FValidaTelefone();
         }},
        {u"LimiteCredito"_s, [this] { if (estado_.UltimaTecla == kEnterOp) gerais_->FValidaLimiteCredito(); }},
        {u"DocEstrangeiro"_s, [this] { gerais_->DocEstrangeiroExit(); }},
        {u"Celular"_s, [this] { campos_->CelularExit(); }},
        {u"CartaoCredito1"_s, [this] { campos_->CartaoCredito1Exit(); }},
        {u"CartaoCredito2"_s, [this] { campos_->CartaoCredito2Exit(); }},
        {u"VencCartao1"_s, [this] { campos_->VencCartao1Exit(); }},
        {u"VencCartao2"_s, [this] { campos_->VencCartao2Exit(); }},
        {u"PrazoProtesto"_s, [this] { campos_->PrazoProtestoExit(); }},
        {u"Estado"_s, [this] { enderecos_->EstadoExit(); }},
        {u"CodCidade"_s, [this] { enderecos_->CodCidadeExit(); }},
        {u"MostraCidade"_s, [this] { enderecos_->CodCidadeExit(); }},
        {u"EstadoCob"_s, [this] { enderecos_->EstadoCobExit(); }},
        {u"EstadoEnt"_s, [this] { enderecos_->EstadoEntExit(); }},
        {u"CodCidadeCob"_s, [this] { enderecos_->CodCidadeCobExit(); }},
        {u"MostraCidadeCob"_s, [this] { enderecos_->CodCidadeCobExit(); }},
        {u"CodCidadeEnt"_s, [this] { enderecos_->CodCidadeEntExit(); }},
        {u"MostraCidadeEnt"_s, [this] { enderecos_->MostraCidadeEntExit(); }},
        {u"edtEstadoNfe"_s, [this] { enderecos_->edtEstadoNfeExit(); }},
        {u"edtBairroNfe"_s, [this] { enderecos_->edtBairroNfeExit(); }},
        {u"edtCodCidadeNfe"_s, [this] { enderecos_->edtCodCidadeNfeExit(); }},
        {u"cmbMostraCidadeNfe"_s, [this] { enderecos_->edtCodCidadeNfeExit(); }},
        {u"Endereco"_s, [this] { enderecos_->EnderecoExit(); }},
        {u"EnderecoCob"_s, [this] { enderecos_->EnderecoCobExit(); }},
        {u"EnderecoEnt"_s, [this] { enderecos_->EnderecoEntExit(); }},
        {u"Bairro"_s, [this] { enderecos_->BairroExit(); }},
        {u"edtNumero"_s, [this] { enderecos_->edtNumeroExit(); }},
        {u"edtComplemento"_s, [this] { enderecos_->edtComplementoExit(); }},
        {u"ComplementoNfe"_s, [this] { enderecos_->ComplementoNfeExit(); }},
        {u"Cep"_s, [this] { enderecos_->CepExit(); }},
        {u"CepCob"_s, [this] { enderecos_->CepCobExit(); }},
        {u"CepEnt"_s, [this] { enderecos_->CepEntExit(); }},
        {u"edtCepNfe"_s, [this] { enderecos_->edtCepNfeExit(); }},
    };
    // Entering a field.
    entradas_ = {
        {u"CGCCPF"_s, [this] { motor_->CGCCPFEnter(); }},
        {u"CodCidade"_s, [this] { enderecos_->CodCidadeEnter(); }},
        {u"MostraCidade"_s, [this] { enderecos_->MostraCidadeEnter(); }},
        {u"CodCidadeCob"_s, [this] { enderecos_->CodCidadeCobEnter(); }},
        {u"MostraCidadeCob"_s, [this] { enderecos_->MostraCidadeCobEnter(); }},
        {u"CodCidadeEnt"_s, [this] { enderecos_->CodCidadeEntEnter(); }},
        {u"MostraCidadeEnt"_s, [this] { enderecos_->MostraCidadeEntEnter(); }},
        {u"edtCodCidadeNfe"_s, [this] { enderecos_->edtCodCidadeNfeEnter(); }},
        {u"cmbMostraCidadeNfe"_s, [this] { enderecos_->cmbMostraCidadeNfeEnter(); }},
        {u"Endereco"_s, [this] { enderecos_->EnderecoEnter(); }},
        {u"CepCob"_s, [this] { enderecos_->CepCobEnter(); }},
        {u"CepEnt"_s, [this] { enderecos_->CepEntEnter(); }},
        {u"edtCepNfe"_s, [this] { enderecos_->edtCepNfeEnter(); }},
    };
    // Adds the related registers to the two maps by the same pattern, instead of listing them by
    // hand. A member without a code field is skipped whole, its list included.
    for (TMembroRelacionado m : kMembros) {
        const QString codigo = TRelacionadosCliente::CampoCodigo(m);
        const QString lista = TRelacionadosCliente::CampoLista(m);
        if (!controles_.Tem(codigo))
            continue;
        entradas_.insert(codigo, [this, m] { relacionados_->CodigoEnter(m); });
        saidas_.insert(codigo, [this, m] { relacionados_->CodigoExit(m); });
        if (auto* e = qobject_cast<QLineEdit*>(campo(codigo)))
            connect(e, &QLineEdit::textChanged, this, [this, m] {
                // textChanged also fires when the program fills the field, so the flag holds the
                // lookup back while values are being loaded.
                if (!preenchendo_)
                    protegido([this, m] { relacionados_->CodigoChange(m); });
            });
        if (lista.isEmpty() || !controles_.Tem(lista))
            continue;
        codigosDasListas_.insert(lista, m);
        entradas_.insert(lista, [this, m] { relacionados_->ListaEnter(m); });
        // The list shares the code's exit, so the same check runs whichever of the two the user
        // leaves.
        saidas_.insert(lista, [this, m] { relacionados_->CodigoExit(m); });
        // activated fires for the user's choice and not when code changes the index, so filling
        // the combo does not count as choosing.
        if (auto* c = qobject_cast<QComboBox*>(campo(lista)))
            connect(c, &QComboBox::activated, this, [this, m, c](int Indice) {
                protegido([this, m, c, Indice] {
                    // The code is taken from the data stored with the row, not from the
                    // description shown, and goes to the engine before the close-up step that
                    // follows the choice.
                    relacionados_->ListaEscolha(m, c->itemData(Indice).toString());
                    relacionados_->ListaCloseUp(m);
                });
            });
    }
    // The cities' pickers and codes.
    const std::pair<const char16_t*, TEvento> mudancas[] = {
        {u"CodCidade", [this] { enderecos_->CodCidadeChange(); }},
        {u"CodCidadeCob", [this] { enderecos_->CodCidadeCobChange(); }},
        {u"CodCidadeEnt", [this] { enderecos_->CodCidadeEntChange(); }},
        {u"edtCodCidadeNfe", [this] { enderecos_->edtCodCidadeNfeChange(); }},
        {u"CodTipoPes", [this] { campos_->CodTipoPesChange(); }},
        {u"TipoCliente", [this] { campos_->TipoClienteChange(); }},
    };
    // Connected to textEdited, so codes that the engines write into these fields do not set off
    // the change steps again. A name that is not a line edit gets no connection.
    for (const auto& [nome, acao] : mudancas)
        if (auto* e = qobject_cast<QLineEdit*>(campo(QString::fromUtf16(nome))))
            connect(e, &QLineEdit::textEdited, this, [this, acao] { protegido(acao); });
    const std::pair<const char16_t*, TEvento> escolhas[] = {
        {u"MostraCidade", [this] { enderecos_->MostraCidadeClick(); }},
        {u"MostraCidadeCob", [this] { enderecos_->MostraCidadeCobClick(); }},
        {u"MostraCidadeEnt", [this] { enderecos_->MostraCidadeEntClick(); }},
        {u"cmbMostraCidadeNfe", [this] { enderecos_->cmbMostraCidadeNfeClick(); }},
    };
    for (const auto& [nome, acao] : escolhas)
        if (auto* c = qobject_cast<QComboBox*>(campo(QString::fromUtf16(nome))))
            connect(c, &QComboBox::activated, this, [this, acao] { protegido(acao); });
    // A list dropped down: its engine's drop-down step (the popup's view is
    // shown).
    const std::pair<const char16_t*, TEvento> descidas[] = {
        {u"MostraCidade", [this] { enderecos_->MostraCidadeDropDown(); }},
        {u"MostraCidadeCob", [this] { enderecos_->MostraCidadeCobDropDown(); }},
        {u"MostraCidadeEnt", [this] { enderecos_->MostraCidadeEntDropDown(); }},
        {u"cmbMostraCidadeNfe", [this] { enderecos_->cmbMostraCidadeNfeDropDown(); }},
    };
    for (const auto& [nome, acao] : descidas)
        if (auto* c = qobject_cast<QComboBox*>(campo(QString::fromUtf16(nome)))) {
            // The popup's view is the key, because it, and not the combo, is the widget that
            // appears when the list drops down.
            descidas_.insert(c->view(), acao);
        }
    // The related registers' lists join the same map, so one mechanism serves them and the city
    // pickers.
    for (TMembroRelacionado m : kMembros) {
        const QString lista = TRelacionadosCliente::CampoLista(m);
        if (lista.isEmpty() || !controles_.Tem(lista))
            continue;
        if (auto* c = qobject_cast<QComboBox*>(campo(lista))) {
            descidas_.insert(c->view(), [this, m] { relacionados_->ListaDropDown(m); });
        }
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) {
        // A check that refuses takes the focus back: that move runs no exit.
        if (!motor_ || preenchendo_ || saindo_ || !isVisible())
            return;
        // Names, not widgets, are compared, so moving within one control gives equal names.
        // Widgets outside this window count as empty and match no entry in the maps.
        const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
        const QString depois = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
        if (antes == depois)
            return;
        if (antes == u"CodCliente"_s) {
            // With Enter, or in a consultation unless a button is next.
            if (estado_.UltimaTecla == kEnterOp
                || (estado_.Opcao == u"C"_s && !qobject_cast<QAbstractButton*>(Depois)))
                saida(antes, [this] { campos_->CodClieExit2(); });
            // After the customer code in an inclusion or alteration, the route and sale type are
            // set again by mode and permission, even when the check above did not run.
            if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
                PHabilitaRotaTipoVenda(motor_->PermiteAlterarTipoVenda);
        } else if (saidas_.contains(antes)) {
            saida(antes, saidas_.value(antes));
        }
        if (entradas_.contains(depois) && !saindo_) {
            // An entry step may move the focus as well; while it runs, the guard at the top
            // ignores such moves.
            saindo_ = true;
            protegido(entradas_.value(depois));
            saindo_ = false;
            // Entering an address field may have reloaded its cities, so the pickers are brought
            // up to date.
            mostrarCidades();
        }
    });
}

// Copies the engine's city names into the four pickers. It lowers preenchendo_ at the end whatever
// it was before, so it should not be called in the middle of another fill that still needs the
// flag.
void TFCadClie::mostrarCidades()
{
    const std::pair<TEnderecosCliente::Grupo, const char16_t*> pickers[] = {
        {TEnderecosCliente::Grupo::Principal, u"MostraCidade"},
        {TEnderecosCliente::Grupo::Cobranca, u"MostraCidadeCob"},
        {TEnderecosCliente::Grupo::Entrega, u"MostraCidadeEnt"},
        {TEnderecosCliente::Grupo::Nfe, u"cmbMostraCidadeNfe"},
    };
    preenchendo_ = true;
    for (const auto& [grupo, nome] : pickers) {
        const QString picker = QString::fromUtf16(nome);
        QStringList cidades;
        for (const TCodigoDescricao& c : enderecos_->Cidades(grupo))
            cidades << c.Descricao;
        // An unchanged list is left alone, which spares the picker a rebuild on each exit and
        // entry.
        if (cidades == controles_.Itens(picker))
            continue;
        // The picker lists the names; the city shown stays.
        const QString atual = controles_.Texto(picker);
        // Replacing the items can disturb the text shown, which is why it was read beforehand and
        // is written back after.
        controles_.DefinirItens(picker, cidades);
        controles_.DefinirTexto(picker, atual);
    }
    preenchendo_ = false;
}

// Runs a field's exit with saindo_ raised, so a check that sends the focus back does not set off
// another exit. The flag is lowered before the pickers and grids are refreshed.
void TFCadClie::saida(const QString& Campo, const std::function<void()>& Acao)
{
    saindo_ = true;
    protegido(Acao);
    saindo_ = false;
    mostrarCidades();
    // The find-by fields may have shown a customer.
    if (Campo == u"CodCliente"_s || Campo == u"CGCCPF"_s || Campo == u"NomeFantasia"_s)
        atualizarGrades();
}
