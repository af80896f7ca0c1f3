/*
 * Runs the city register: a form for one city, a search grid by name, a municipality import panel
 * and a printed list. Opcao holds the operation under way ("I", "A", "E" or "C", empty when idle)
 * and decides what the checks do and whether PGravaDados writes. The atual_ index points into the
 * loaded rows, so it is looked up by code after recarrega. The flag veioDaConsulta_ says that a
 * record or the search is on display, and voltarParaConsulta_ that the screen must return there
 * after a save. Database work goes through the object bo() builds.
 */
#include "refdata/cadastros/screens/cad_cid.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/motor_impressao_texto.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranfse.h"
#include "refdata/cadastros/cadastro_cidades_bo.h"
#include "refdata/localidades/importa_municipios.h"
#include "refdata/localidades/screens/pesq_municipio.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QProgressBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kNenhumaCidade = QStringLiteral("Nenhuma cidade cadastrada.");
const QString kCidadeDuplicada = QStringLiteral("Cidade/Município já cadastrado(s).");

// Aceitos is an optional pattern that the text has to match. The validator is a child of the field
// and is destroyed with it.
QLineEdit* campoCadCid(QWidget* Pai, const char* Nome, int Tamanho, const char* Aceitos = nullptr)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    if (Aceitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(Aceitos)), e));
    return e;
}

TNumEdit* aliquotaCadCid(QWidget* Pai, const char* Nome)
{
    auto* e = new TNumEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->SetDecimals(2);
    e->SetShowSeparator(true);
    return e;
}

// The logged branch issues service invoices to the city hall whose layout
// asks for the SIAFI code.
bool filialUsaSiafi()
{
    // Both conditions must hold: environment "1" or "2", and city hall 3. Environment "1" with
    // city hall 2 gives false. Trimming lets a stored "1 " count as "1".
    try {
        const auto nfse = TParametrosBO::getInstancia(TFrmBasico::ConexaoPrincipal())->RetornaParanfse();
        if (!nfse)
            return false;
        const QString ambiente = nfse->GetTipoambiente().trimmed();
        return (ambiente == QLatin1String("1") || ambiente == QLatin1String("2")) && nfse->GetPrefeitura() == 3;
    } catch (const std::exception&) {
        // No session or no settings row: the code stays off.
        return false;
    }
}

QString codigoCidade(const TCidades& Cidade)
{
    return Cidade.GetCodcidade();
}

const Registro<TCadCid::ImpressorLista>::Valor& impressorListaCidades()
{
    return Registro<TCadCid::ImpressorLista>::atual();
}

}  // namespace

// Builds the fields, the hidden import panel and the hidden search panel, connects the buttons,
// then loads the rows. The widgets must exist before DefineCadastro and recarrega, which work on
// them.
TCadCid::TCadCid(QWidget* Pai) : TCadastroLista(Pai, codigoCidade, kNenhumaCidade)
{
    setObjectName(QStringLiteral("CadCid"));
    setWindowTitle(QStringLiteral("Cadastro de Cidades"));
    CodCidade = campoCadCid(AreaCampos, "CodCidade", 5, "[0-9]*");
    Cidade = campoCadCid(AreaCampos, "Cidade", 30);
    Estado = campoCadCid(AreaCampos, "Estado", 2);
    CodMun = campoCadCid(AreaCampos, "CodMun", 7, "[0-9]*");
    CodSiafi = campoCadCid(AreaCampos, "CodSiafi", 10, "[0-9]*");
    for (QLineEdit* e : {Cidade, Estado, CodSiafi})
        TFuncoesTela::ManterMaiusculas(e);
    AliqIRRF = aliquotaCadCid(AreaCampos, "AliqIRRF");
    AliqIRRFProd = aliquotaCadCid(AreaCampos, "AliqIRRFProd");
    BtBusca = FNovoBotao(AreaCampos, "BtBusca", QStringLiteral("Busca"));
    BtImpMunicipio = FNovoBotao(AreaCampos, "BtImpMunicipio", QStringLiteral("Imp. Município"));
    BtVideo = FNovoBotao(AreaCampos, "BtVideo", QStringLiteral("Vídeo"));
    LbSiafi = new QLabel(QStringLiteral("Cod. SIAFI"), AreaCampos);

    auto* formulario = new QFormLayout(AreaCampos);
    formulario->addRow(QStringLiteral("Código"), CodCidade);
    formulario->addRow(QStringLiteral("Cidade"), Cidade);
    formulario->addRow(QStringLiteral("Estado"), Estado);
    auto* municipio = new QHBoxLayout;
    municipio->addWidget(CodMun);
    municipio->addWidget(BtBusca);
    formulario->addRow(QStringLiteral("Cod. Mun."), municipio);
    formulario->addRow(LbSiafi, CodSiafi);
    formulario->addRow(QStringLiteral("Alíquota IRRF Serviço"), AliqIRRF);
    formulario->addRow(QStringLiteral("Alíquota IRRF Produto"), AliqIRRFProd);
    auto* extras = new QHBoxLayout;
    extras->addWidget(BtImpMunicipio);
    extras->addWidget(BtVideo);
    extras->addStretch(1);
    formulario->addRow(extras);

    PnImportacao = new QWidget(AreaCampos);
    PnImportacao->setObjectName(QStringLiteral("PnImportacao"));
    auto* importacao = new QGridLayout(PnImportacao);
    importacao->addWidget(new QLabel(QStringLiteral("Informe o Caminho do Arquivo Para Importação"), PnImportacao), 0, 0, 1, 4);
    EdCaminho = new QLineEdit(PnImportacao);
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    EdCaminho->setProperty("Tag", 99);
    BtProcurar = FNovoBotao(PnImportacao, "BtProcurar", QStringLiteral("..."));
    BtImportar = FNovoBotao(PnImportacao, "BtImportar", QStringLiteral("Importar"));
    BtCancelaImportacao = FNovoBotao(PnImportacao, "BtCancelaImportacao", QStringLiteral("Cancelar"));
    PbImportacao = new QProgressBar(PnImportacao);
    PbImportacao->setObjectName(QStringLiteral("PbImportacao"));
    importacao->addWidget(EdCaminho, 1, 0, 1, 3);
    importacao->addWidget(BtProcurar, 1, 3);
    importacao->addWidget(BtImportar, 2, 1);
    importacao->addWidget(BtCancelaImportacao, 2, 2);
    importacao->addWidget(PbImportacao, 3, 0, 1, 4);
    formulario->addRow(PnImportacao);
    PnImportacao->hide();
    // The path starts empty, so there is nothing to import yet; the textChanged connection below
    // switches the button from then on.
    BtImportar->setEnabled(false);

    // The search panel sits above the grid while a search runs.
    PnPesquisa = new QWidget(this);
    PnPesquisa->setObjectName(QStringLiteral("PnPesquisa"));
    auto* painel = new QHBoxLayout(PnPesquisa);
    painel->addWidget(new QLabel(QStringLiteral("Informe sua pesquisa:"), PnPesquisa));
    EdPesquisa = campoCadCid(PnPesquisa, "EdPesquisa", 30);
    EdPesquisa->setProperty("Tag", 99);
    TFuncoesTela::ManterMaiusculas(EdPesquisa);
    painel->addWidget(EdPesquisa, 1);
    BtLocalizar = FNovoBotao(PnPesquisa, "BtLocalizar", QStringLiteral("Localizar"));
    painel->addWidget(BtLocalizar);
    // The panel takes position 1 of the main layout, which works only while that layout is a
    // QVBoxLayout.
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout()))
        principal->insertWidget(1, PnPesquisa);
    PnPesquisa->hide();

    // The grid keeps this one model for good; OpcaoPesquisa refills it instead of replacing it.
    GridPesq->setModel(modeloPesquisa_.get());
    DefineCadastro(this, CodCidade, true, QStringLiteral("Cidade;a"));

    // An exception must not leave a Qt slot, so the wrapper turns one raised by the municipality
    // search into an error message.
    const auto protegido = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
    connect(BtBusca, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtBuscaClick(); }); });
    connect(BtVideo, &QPushButton::clicked, this, [this] { BtVideoClick(); });
    connect(BtImpMunicipio, &QPushButton::clicked, this, [this] { BtImpMunicipioClick(); });
    connect(BtProcurar, &QPushButton::clicked, this, [this] { BtProcurarClick(); });
    connect(BtImportar, &QPushButton::clicked, this, [this] { BtImportarClick(); });
    connect(BtCancelaImportacao, &QPushButton::clicked, this, [this] { BtCancelaImportacaoClick(); });
    // A path made only of blanks counts as empty and keeps the button off.
    connect(EdCaminho, &QLineEdit::textChanged, this,
            [this](const QString& Texto) { BtImportar->setEnabled(!Texto.trimmed().isEmpty()); });
    connect(BtLocalizar, &QPushButton::clicked, this, [this] { Localiza(EdPesquisa->text()); });

    // Read once per screen: ligaCampos relies on this value, so a changed setting takes effect
    // when the screen is next created.
    usaSiafi_ = filialUsaSiafi();
    recarrega();
}

TCadCid::~TCadCid() = default;

// ---------------------------------------------------------------- rows

std::unique_ptr<TColCidades> TCadCid::LeLinhas() const
{
    return bo().Lista();
}

void TCadCid::ExcluirAtual()
{
    if (const TCidades* c = atual())
        bo().Exclui(c->GetCodcidade());
}

void TCadCid::PMostraDados()
{
    const TCidades* c = atual();
    // With no current city the fields keep whatever they show.
    if (!c)
        return;
    CodCidade->setText(c->GetCodcidade());
    Cidade->setText(c->GetCidade());
    Estado->setText(c->GetEstado());
    CodMun->setText(c->GetCodmunicipio());
    CodSiafi->setText(c->GetCodsiafi());
    AliqIRRF->SetValue(c->AliqIRRF);
    AliqIRRFProd->SetValue(c->AliqIRRFProd);
}

// The general switch comes first and the SIAFI pair is narrowed afterwards; in the other order the
// general switch could undo the restriction. With Liga true and usaSiafi_ false, the code and its
// label stay disabled.
void TCadCid::ligaCampos(bool Liga)
{
    PCamposEnabled(this, Liga);
    CodSiafi->setEnabled(Liga && usaSiafi_);
    LbSiafi->setEnabled(Liga && usaSiafi_);
    BtBusca->setEnabled(Liga);
}

TCadastroCidadesBO TCadCid::bo() const
{
    // A new object for each call, on the connection current at that moment, so nothing is carried
    // from one call to the next.
    return TCadastroCidadesBO(dbMovanta::atual());
}

// Copies the screen into a city and saves it on inclusion or alteration. ValidaDados has to have
// accepted the fields first, as nothing is checked here.
void TCadCid::PGravaDados()
{
    TCidades c;
    c.SetCodcidade(CodCidade->text());
    // Only a new name is trimmed here; an altered one is handed over exactly as typed.
    c.SetCidade(Opcao == QLatin1String("I") ? Cidade->text().trimmed() : Cidade->text());
    c.SetEstado(Estado->text());
    c.SetCodmunicipio(CodMun->text());
    c.SetCodsiafi(CodSiafi->text());
    c.AliqIRRF = AliqIRRF->Value();
    c.AliqIRRFProd = AliqIRRFProd->Value();
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    bo().Grava(c, Opcao == QLatin1String("I"), [] {
        TMessageUtil::MostrarInformacao(QStringLiteral("O nome da cidade também será atualizado no Cadastro de CEP."));
    });
    // Reached only when Grava has not raised. The flag makes the next OpcaoAlteracao go to
    // Voltacons, and it stays false for an alteration started by typing a code.
    if (Opcao == QLatin1String("A"))
        voltarParaConsulta_ = veioDaConsulta_;
}

// ---------------------------------------------------------------- operations

void TCadCid::HabilitaOpcao()
{
    // An empty Opcao is the mark of the idle state, which event() tests when the window is
    // activated.
    Opcao.clear();
    TFrmCadastroBasico::HabilitaOpcao();
    BtCancelar->setEnabled(false);
}

// Full return to idle: both consult flags and the typed search text are dropped, so the next
// operation asks for a code again. The rows are reloaded to pick up what the last operation
// changed, and HabilitaOpcao closes the sequence by clearing Opcao.
void TCadCid::OpcaoInicial()
{
    TFrmCadastroBasico::OpcaoInicial();
    veioDaConsulta_ = false;
    voltarParaConsulta_ = false;
    pesquisaIncremental_.clear();
    ligaCampos(false);
    AliqIRRF->SetValue(0);
    AliqIRRFProd->SetValue(0);
    BtVoltar->hide();
    mostraPesquisa(false);
    BtImpMunicipio->setEnabled(true);
    recarrega();
    HabilitaOpcao();
}

void TCadCid::iniciaOperacao(const QString& Status)
{
    HabilitaBotoes(false);
    BtImpMunicipio->setEnabled(false);
    DefineStatus(Status);
}

// Leaves the code as the field to fill in. The code is enabled after ligaCampos(false), which
// would otherwise switch it off again. The name field staying disabled matters too: ValidaCodigo
// takes it as the sign that an alteration has not been opened yet.
void TCadCid::pedeCodigo()
{
    LimpaCampos(AreaCampos);
    ligaCampos(false);
    CodCidade->setEnabled(true);
    apresentadorQt::focarSePuder(CodCidade);
}

void TCadCid::ProximoCod()
{
    CodCidade->setText(bo().ProximoCodigo());
    // ValidaCodigo accepts a disabled code field at once, so the proposed code goes through
    // without being checked as typed input.
    CodCidade->setEnabled(false);
    apresentadorQt::focarSePuder(Cidade);
}

void TCadCid::OpcaoInclusao()
{
    iniciaOperacao(QStringLiteral("Inclusão"));
    LimpaCampos(AreaCampos);
    // The fields are enabled before ProximoCod, which then locks the code alone and moves the
    // focus to the name.
    ligaCampos(true);
    ProximoCod();
}

// Has three courses: back to the display after a save, straight into editing when a record is
// already on display, or asking for the code.
void TCadCid::OpcaoAlteracao()
{
    // Tested before anything else, since Voltacons clears the flag; starting the operation first
    // would open a second alteration instead of showing the saved city.
    if (voltarParaConsulta_) {
        Voltacons();
        return;
    }
    if (vazia()) {
        BtCancelarClick();
        return;
    }
    iniciaOperacao(QStringLiteral("Alteração"));
    if (veioDaConsulta_) {
        ligaCampos(true);
        // The code is the key of the record being edited, so it stays locked, and the buttons that
        // walk the records are off while the fields are open.
        CodCidade->setEnabled(false);
        BtAnterior->setEnabled(false);
        BtProximo->setEnabled(false);
        apresentadorQt::focarSePuder(Cidade);
        return;
    }
    pedeCodigo();
}

void TCadCid::OpcaoExclusao()
{
    iniciaOperacao(QStringLiteral("Exclusão"));
    // A record on display is the one to delete, so PExclui runs at once. Without one, the typed
    // code leads to PExclui through ValidaCodigo.
    if (veioDaConsulta_) {
        if (vazia()) {
            BtCancelarClick();
            return;
        }
        PExclui();
        return;
    }
    pedeCodigo();
}

void TCadCid::OpcaoConsulta()
{
    if (vazia()) {
        BtCancelarClick();
        return;
    }
    iniciaOperacao(QStringLiteral("Consulta"));
    pedeCodigo();
}

void TCadCid::OpcaoLista()
{
    // Asked before the printer runs, because PImprimeLista reads the answer from ordemAlfabetica_.
    ordemAlfabetica_ = TMessageUtil::Perguntar(
        QStringLiteral("Deseja emitir relatório em ordem alfabética?\rRespondendo \"Não\" o mesmo saíra em ordem de código."));
    LimpaCampos(AreaCampos);
    ligaCampos(false);
    HabilitaBotoes(false);
    DefineStatus(QStringLiteral("Lista"));
    try {
        if (impressorListaCidades())
            impressorListaCidades()(*this);
    } catch (const std::exception& e) {
        // The screen is brought back to idle before the error is raised again, so a failed print
        // does not leave the buttons disabled.
        BtCancelarClick();
        throw Exception(MensagemDe(e));
    }
    BtCancelarClick();
}

void TCadCid::PImprimeLista(IMotorImpressaoTexto& Motor)
{
    // The cities are read again for the report, so it does not depend on the rows loaded in the
    // screen.
    const auto cidades = ordemAlfabetica_ ? bo().ListaAlfabetica() : bo().Lista();
    for (int i = 0; i < cidades->Count(); ++i) {
        const TCidades* c = cidades->GetItem(i);
        Motor.ImprimeTexto(QString(), c->GetCodcidade(), false, 0);
        Motor.ImprimeTexto(QString(), c->GetCidade(), false, 28);
        Motor.ImprimeTexto(QString(), c->GetEstado(), true, 71);
    }
}

// Swaps the main controls and the search view: the panel, the grid and BtVoltar show together, and
// BtVideo shows only when they do not.
void TCadCid::mostraPesquisa(bool Mostrar)
{
    cadastroLista::mostraPrincipais(*this, !Mostrar);
    PnPesquisa->setVisible(Mostrar);
    GridPesq->setVisible(Mostrar);
    BtVoltar->setVisible(Mostrar);
    BtVideo->setVisible(!Mostrar);
}

void TCadCid::OpcaoPesquisa()
{
    if (vazia()) {
        BtCancelarClick();
        return;
    }
    // Set while the search is still open, so that PodeFechar cancels the search rather than
    // closing the screen.
    veioDaConsulta_ = true;
    pesquisaIncremental_.clear();
    EdPesquisa->clear();
    BtImpMunicipio->setEnabled(false);
    // The grid lists the cities by name.
    const auto porNome = bo().Lista(true);
    // Clearing the model removes its headers as well, so the labels are set again each time.
    modeloPesquisa_->clear();
    modeloPesquisa_->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Código"), QStringLiteral("ESTADO")});
    for (int i = 0; i < porNome->Count(); ++i) {
        const TCidades* c = porNome->GetItem(i);
        // The column order is relied on elsewhere: Localiza compares column 0, the name, and
        // SelecionaPesquisa takes the code from column 1. The model owns the items.
        modeloPesquisa_->appendRow({new QStandardItem(c->GetCidade()), new QStandardItem(c->GetCodcidade()),
                                    new QStandardItem(c->GetEstado())});
    }
    cadastroLista::abrePesquisa(*this, *modeloPesquisa_);
    mostraPesquisa(true);
}

void TCadCid::Localiza(const QString& Texto)
{
    // The first name at or after the text, as the name index finds it; past
    // the last name the grid goes back to the first.
    const int linhas = modeloPesquisa_->rowCount();
    // With ARARAS, BAURU and CAMPINAS in the grid, "B" stops at row 1, while "D" runs to 3 and
    // returns to row 0. An empty text stays on row 0. The comparison goes by character code and
    // distinguishes case, which is why both callers supply upper-case text.
    int linha = 0;
    while (linha < linhas && modeloPesquisa_->item(linha, 0)->text() < Texto)
        ++linha;
    if (linha >= linhas)
        linha = 0;
    GridPesq->setCurrentIndex(modeloPesquisa_->index(linha, 0));
    GridPesq->setFocus();
}

void TCadCid::Voltacons()
{
    // Cleared on entry so that the return happens once; the next alteration starts normally.
    voltarParaConsulta_ = false;
    recarrega();
    // After a deletion the register may have no city left to show, and the screen then goes back
    // to idle.
    if (!atual()) {
        BtCancelarClick();
        return;
    }
    mostraPesquisa(false);
    cadastroLista::exibeConsulta(*this);
    ligaCampos(false);
    // From here an alteration or a deletion acts on the city shown instead of asking for a code.
    veioDaConsulta_ = true;
}

void TCadCid::PTestaPermissao()
{
    // Level "3" allows alteration and deletion, "2" alteration only, and any other level neither.
    const QString nivel = RetornaNivelAcesso();
    BtAlterar->setEnabled(nivel == QLatin1String("3") || nivel == QLatin1String("2"));
    BtExcluir->setEnabled(nivel == QLatin1String("3"));
}

void TCadCid::SelecionaPesquisa()
{
    const QModelIndex linha = GridPesq->currentIndex();
    if (!linha.isValid())
        return;
    recarrega();
    // The grid is in name order and the loaded rows are not, so the city is found by its code and
    // not by the grid's row number. A negative index, as for a code no longer present, becomes 0,
    // the first row.
    atual_ = std::max(0, indiceDoCodigo(modeloPesquisa_->item(linha.row(), 1)->text()));
    Voltacons();
}

// Closes one layer at a time: a consult or search is cancelled first, then the import panel, and
// the base decides about closing only when BtConsulta is enabled. Any other operation is cancelled
// and the screen stays open.
bool TCadCid::PodeFechar(int& Tecla)
{
    if (veioDaConsulta_) {
        BtCancelarClick();
        return false;
    }
    if (PnImportacao->isVisible()) {
        BtCancelaImportacaoClick();
        return false;
    }
    if (BtConsulta->isEnabled())
        return TFrmChildBasico::PodeFechar(Tecla);
    BtCancelarClick();
    return false;
}

// ---------------------------------------------------------------- checks

bool TCadCid::recusa(QWidget* Campo, const QString& Texto, bool Limpar)
{
    // Only a QLineEdit can be emptied this way; other kinds of field keep their value. The result
    // is false throughout, so a check can return this call directly.
    if (Limpar)
        if (auto* e = qobject_cast<QLineEdit*>(Campo))
            e->clear();
    TMessageUtil::MostrarAlerta(Texto, Campo);
    return false;
}

// Checks the typed code and then takes the step the operation calls for. True lets ValidaDados go
// on to the other fields; false stops it, either because the code was refused or because the step
// is already complete, as in a deletion or a consult.
bool TCadCid::ValidaCodigo()
{
    UltimaTecla = 0;
    // A locked code was proposed by ProximoCod or has already been looked up, so the second Ok of
    // an alteration passes here.
    if (!CodCidade->isEnabled())
        return true;
    const TCodigoCadastro conferido = bo().ConfereCodigo(CodCidade->text(), Opcao == QLatin1String("I"));
    if (!conferido.Aceito())
        return recusa(CodCidade, conferido.Recusa, conferido.Limpa);
    // The field gets the completed code before the lookup, so that indiceDoCodigo searches for
    // that form and not for the digits as typed.
    CodCidade->setText(TCadastroCidadesBO::CodigoCompleto(CodCidade->text()));
    recarrega();
    if (Opcao == QLatin1String("I"))
        return true;
    // The index is looked up after recarrega, since a position in the earlier rows need not hold
    // in the new ones.
    atual_ = indiceDoCodigo(CodCidade->text());
    PMostraDados();
    // PExclui handles the whole deletion, with its own messages; false keeps ValidaDados from
    // treating it as data to save.
    if (Opcao == QLatin1String("E")) {
        PExclui();
        return false;
    }
    if (Opcao == QLatin1String("A")) {
        // The first Ok only opens the city for editing.
        if (!Cidade->isEnabled()) {
            ligaCampos(true);
            // Locking the code makes the next Ok skip this lookup, whose PMostraDados would
            // overwrite the edited fields with the stored ones.
            CodCidade->setEnabled(false);
            BtOk->setEnabled(true);
            apresentadorQt::focarSePuder(Cidade);
            return false;
        }
        return true;
    }
    if (Opcao == QLatin1String("C")) {
        BtOk->setEnabled(false);
        ligaCampos(false);
        BtAnterior->show();
        BtProximo->show();
        BtAnterior->setEnabled(true);
        BtProximo->setEnabled(true);
        PTestaPermissao();
        apresentadorQt::focarSePuder(BtProximo);
        // Alteration and deletion chosen now work on this record without asking for its code.
        veioDaConsulta_ = true;
        // A consult saves nothing.
        return false;
    }
    return true;
}

bool TCadCid::ValidaNome()
{
    // A disabled field is not under edit and passes. A name made only of blanks is refused, but
    // the text is left in place.
    if (!Cidade->isEnabled() || !Cidade->text().trimmed().isEmpty())
        return true;
    return recusa(Cidade, QStringLiteral("O campo nome não pode ficar em branco."), false);
}

bool TCadCid::ValidaEstado()
{
    if (!Estado->isEnabled())
        return true;
    const TCodigoCadastro conferido = bo().ConfereEstado(Estado->text());
    return conferido.Aceito() || recusa(Estado, conferido.Recusa, conferido.Limpa);
}

bool TCadCid::ValidaCodMunicipio()
{
    // The municipality code matters only for data about to be saved. The state goes into the check
    // because the rule depends on it.
    if (!CodMun->isEnabled() || (Opcao != QLatin1String("I") && Opcao != QLatin1String("A")))
        return true;
    const TCodigoCadastro conferido = TCadastroCidadesBO::ConfereCodMunicipio(CodMun->text(), Estado->text());
    return conferido.Aceito() || recusa(CodMun, conferido.Recusa, conferido.Limpa);
}

bool TCadCid::ValidaAliquota(TNumEdit* Campo)
{
    if (!Campo->isEnabled())
        return true;
    // The name goes into the refusal text, as one check serves both rates.
    const QString nome = Campo == AliqIRRF ? QStringLiteral("alíquota de IRRF de Serviço")
                                           : QStringLiteral("alíquota de IRRF de Produto");
    const TCodigoCadastro conferido = TCadastroCidadesBO::ConfereAliquota(Campo->Value(), nome);
    return conferido.Aceito() || recusa(Campo, conferido.Recusa, conferido.Limpa);
}

bool TCadCid::ValidaDados()
{
    // Evaluation stops at the first refusal, so the user gets one message at a time. The code
    // comes first because it may load the record or finish the operation by itself.
    if (!(ValidaCodigo() && ValidaNome() && ValidaEstado() && ValidaCodMunicipio() && ValidaAliquota(AliqIRRF)
          && ValidaAliquota(AliqIRRFProd)))
        return false;
    // Only an inclusion or an alteration has data to save; any other operation ends here even with
    // valid fields.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return false;
    // The same city is never registered twice in a state.
    if (bo().Duplicada(CodCidade->text(), Cidade->text(), Estado->text(), Opcao == QLatin1String("I")))
        return recusa(Cidade, kCidadeDuplicada, false);
    return true;
}

// Checks the field being left before Enter moves on. A refusal, or an error during the check, sets
// Tecla to 0 and reports the key as handled, so the focus stays. The code field has no check here;
// ValidaDados covers it.
bool TCadCid::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    try {
        if (foco == Cidade)
            aceito = ValidaNome();
        else if (foco == Estado)
            aceito = ValidaEstado();
        else if (foco == CodMun)
            aceito = ValidaCodMunicipio();
        else if (foco == AliqIRRF || foco == AliqIRRFProd)
            aceito = ValidaAliquota(static_cast<TNumEdit*>(foco));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    // Enter in the search box moves the grid, as the Localizar button does, instead of going to
    // the next field.
    if (foco == EdPesquisa) {
        Localiza(EdPesquisa->text());
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

// ---------------------------------------------------------------- deletion

void TCadCid::depoisDaExclusao()
{
    // Also reached when the user declines the deletion. A record on display leads back to the
    // display; otherwise a new deletion starts and asks for another code.
    if (veioDaConsulta_) {
        Voltacons();
        return;
    }
    Opcao = QStringLiteral("E");
    iniciaOperacao(QStringLiteral("Exclusão"));
    pedeCodigo();
}

void TCadCid::PExclui()
{
    const TCidades* c = atual();
    if (!c)
        return;
    const QString codigo = c->GetCodcidade();
    TCadastroCidadesBO dao = bo();
    // The postal-code register is searched by the name and state on screen, whereas the other
    // registers are searched by the city's code.
    if (dao.UsadaNoCep(Cidade->text(), Estado->text())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Esta cidade está sendo utilizada no cadastro de CEP,\rnão é possível excluí-la!"));
        BtOk->setEnabled(false);
        return;
    }
    try {
        // The check, the question and the deletion share one try block, so a failure in any of
        // them ends in the same message with the city still on screen.
        const QStringList usos = dao.RegistrosComCidade(codigo);
        if (!usos.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Exclusão inválida. Existem registros cadastrado(s) de\r")
                                        + usos.join(QLatin1Char(',')) + QStringLiteral(" com esta cidade."));
            return;
        }
        if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão desta cidade?"))) {
            depoisDaExclusao();
            return;
        }
        dao.Exclui(codigo);
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao excluir esta cidade. A mesma deve estar sendo "
                                                   "utilizada em algum cadastro. \rFavor verificar."));
        return;
    }
    // Kept outside the try block, so an error while reloading the screen is not reported as a
    // failed deletion.
    depoisDaExclusao();
}

// ---------------------------------------------------------------- other buttons

void TCadCid::BtBuscaClick()
{
    TFPesqMunicipio dialogo(this);
    QString codigo;
    dialogo.PPesquisaMunicipio(Cidade->text(), Estado->text(), codigo);
    CodMun->setText(codigo);
}

void TCadCid::BtVideoClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CIDADES"));
}

void TCadCid::BtImpMunicipioClick()
{
    PnImportacao->show();
    apresentadorQt::focarSePuder(EdCaminho);
}

void TCadCid::BtProcurarClick()
{
    const QString arquivo =
        dialogoArquivo::abrir({QStringLiteral("Importar municípios"), QStringLiteral("Arquivos do Microsoft Excel |*.xls")}, this);
    // Cancelling the dialog keeps the path already entered.
    if (!arquivo.isEmpty())
        EdCaminho->setText(arquivo);
}

void TCadCid::BtCancelaImportacaoClick()
{
    // Emptying the path also disables BtImportar through the textChanged connection.
    EdCaminho->clear();
    PbImportacao->setValue(0);
    DefineStatus(QString());
    PnImportacao->hide();
}

namespace {

// The import's progress on the screen's status bar and progress bar.
class ProgressoCadCid : public IProgressoImportacao {
public:
    // Holds references only, so the screen and the bar must outlive it; BtImportarClick keeps it
    // as a local for one import.
    ProgressoCadCid(TCadCid& Tela, QProgressBar& Barra) : tela_(Tela), barra_(Barra) {}
    void Status(const QString& Texto) override { tela_.DefineStatus(Texto); }
    void Maximo(int Valor) override { barra_.setMaximum(Valor); }
    void Posicao(int Valor) override { barra_.setValue(Valor); }

private:
    TCadCid& tela_;
    QProgressBar& barra_;
};

}  // namespace

void TCadCid::BtImportarClick()
{
    const QList<QWidget*> controles{EdCaminho, BtProcurar, BtImportar, BtCancelaImportacao};
    // The panel is locked while the import runs, so the path cannot change and a second import
    // cannot be started from it.
    for (QWidget* w : controles)
        w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressoCadCid progresso(*this, *PbImportacao);
    TImportaMunicipios(dbMovanta::atual(), &planilha::abrirXls, progresso).Importar(EdCaminho->text());
    // Enabled again before the panel is closed: clearing the path then turns BtImportar off, and
    // the reverse order would leave it enabled with an empty path.
    for (QWidget* w : controles)
        w->setEnabled(true);
    BtCancelaImportacaoClick();
    // Override cursors form a stack, so this call pairs with the single set above.
    QApplication::restoreOverrideCursor();
    // The import may have changed cities, so the loaded rows are read again.
    recarrega();
}

bool TCadCid::event(QEvent* Evento)
{
    // Only the idle state is restored on activation; with an operation under way, its button
    // states are left alone.
    if (Evento->type() == QEvent::WindowActivate && Opcao.isEmpty() && BtIncluir)
        HabilitaOpcao();
    return TFrmCadastroBasico::event(Evento);
}

bool TCadCid::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Escape and the arrows start a new search text but still go on to the base, which gives
        // them their usual effect. Enter passes too, with the text kept.
        if (tecla->key() == Qt::Key_Escape || tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down) {
            pesquisaIncremental_.clear();
        } else if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter && !tecla->text().isEmpty()
                   && tecla->text().at(0).isPrint()) {
            // Typing on the grid walks the names as the text grows.
            pesquisaIncremental_ += tecla->text().toUpper();
            // Typing "s" and then "a" searches for "S" and then "SA". Returning true stops the
            // grid from also running its own keyboard search on the same key.
            Localiza(pesquisaIncremental_);
            return true;
        }
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}
