/*
 * Lets the user choose which fields a search shows, in what order and with how many decimals. The
 * constructor loads the stored row and the fields on offer, then fills two lists; buttons, double
 * clicks and keys move names between them. The right-hand list is the only record of the choice
 * while the dialog is open, and the left-hand one is derived from it. Nothing is stored until Ok
 * writes the row. Which buttons are enabled follows the list that has the focus.
 */
#include "shell/pesquisa/screens/conf_pesq.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "shell/pesquisa/conf_pesquisa_bo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kStatusIncluir = QStringLiteral("P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse");
const QString kStatusRetirar = QStringLiteral("P/ Retirar o campo tecle <ENTER> ou dê um duplo Click c/ mouse");
const QString kAtencao = QStringLiteral(
    "Atenção: Ao incluir campos que fazem integração com outras tabelas (Ex: Código do Grupo) o sistema irá mostrar o "
    "código e a descrição ou nome do registro da outra tabela.");

// Windows virtual-key numbers, compared with what CodigoTecla returns in FormKeyDown.
enum : int { VK_LEFT = 37, VK_RIGHT = 39, VK_DELETE = 46 };

// A list without a current row reports -1, which becomes 0 here. On an empty list 0 is no valid
// row either; PIncluiCampo and PVoltaCampo refuse it by their range check.
int linhaAtualOuPrimeira(const QListWidget* Lista)
{
    return Lista->currentRow() < 0 ? 0 : Lista->currentRow();
}

// Keeps the selection near a removed row: taking row 4 of five leaves four, and min(4, 3) selects
// the new last one.
void tornarAtual(QListWidget* Lista, int Linha)
{
    if (Lista->count() > 0)
        Lista->setCurrentRow(std::min(Linha, Lista->count() - 1));
}

}  // namespace

void TFConfPesq::Exibe()
{
    auto* form = new TFConfPesq;
    dialogoModal::executar(*form);
}

// The key is read once, at construction, so TabelaPesquisa must be set before the dialog is
// created. It is upper-cased for the comparisons with "COMBOPRODUTO" and "PRODUTO" below.
TFConfPesq::TFConfPesq(QWidget* Pai) : TFrmBasico(Pai), tabela_(TabelaPesquisa().toUpper())
{
    setObjectName(QStringLiteral("FConfPesq"));
    setWindowTitle(QStringLiteral("Configuração de Pesquisa"));
    criarTela();

    auto* parametros = TParametrosBO::getInstancia(ConexaoPrincipal());
    const auto paratlm = parametros->RetornaParatlm();
    const auto paracad = parametros->RetornaParacad();
    // Without a settings row it counts as 0. The same value goes to both calls below, so the
    // stored row and the fields on offer are read under the same setting.
    const int contEstoqueLocal = paratlm ? paratlm->GetContestoquelocal() : 0;

    linha_ = confPesquisa::FCarregaConfiguracao(ConexaoPrincipal(), tabela_, contEstoqueLocal);
    oferecidos_ = confPesquisa::FCamposOferecidos(ConexaoPrincipal(), tabela_, contEstoqueLocal);

    // The branch option applies only to the product combo, and only when the product code is tied
    // to the branch with "S".
    const bool filialAtiva =
        tabela_ == QLatin1String("COMBOPRODUTO") && paracad && paracad->GetCodempresaprod() == QLatin1String("S");
    cbSomenteFilialAtiva_->setVisible(filialAtiva);
    // A hidden box is left unchecked, so Ok stores "N" wherever the option does not apply.
    cbSomenteFilialAtiva_->setChecked(filialAtiva && linha_.GetSomentefilialativa() == QLatin1String("S"));
    resize(width(), filialAtiva ? 340 : 321);

    // Wider than the test above: every key containing "PRODUTO" shows the scrolling notice, and
    // the timer runs only for those.
    const bool produto = tabela_.contains(QLatin1String("PRODUTO"));
    lblAtencao_->setVisible(produto);
    if (produto)
        rolagem_->start();

    // The selected list must be filled first, because PMontaListaTabela leaves out the names it
    // finds there.
    PMontaListaSelecionados();
    PMontaListaTabela();
    edtDecimais_->SetValue(linha_.GetDecimais());
}

TFConfPesq::~TFConfPesq() = default;

void TFConfPesq::criarTela()
{
    resize(560, 321);
    auto* principal = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Tabela........:"), this));
    lblTabela_ = new QLabel(tabela_, this);
    lblTabela_->setObjectName(QStringLiteral("lblTabela"));
    lblTabela_->setStyleSheet(QStringLiteral("color: blue"));
    cabecalho->addWidget(lblTabela_, 1);
    principal->addLayout(cabecalho);

    auto* listas = new QGridLayout;
    listas->addWidget(new QLabel(QStringLiteral("Campos da Tabela"), this), 0, 0);
    listas->addWidget(new QLabel(QStringLiteral("Campos Selecionados"), this), 0, 2);
    lbCamposTabela_ = new QListWidget(this);
    lbCamposTabela_->setObjectName(QStringLiteral("lbCamposTabela"));
    lbCamposSelecionados_ = new QListWidget(this);
    lbCamposSelecionados_->setObjectName(QStringLiteral("lbCamposSelecionados"));
    listas->addWidget(lbCamposTabela_, 1, 0);
    listas->addWidget(lbCamposSelecionados_, 1, 2);
    auto* setas = new QVBoxLayout;
    // The buttons take no focus, so that the list they act on keeps it
    // (and with it the buttons that apply to it).
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus);
        // In a QDialog, Enter presses an auto-default button; switching that off leaves Enter to
        // TeclaEnter, which moves fields.
        b->setAutoDefault(false);
        // Disabled until focoMudou sees one of the lists receive the focus.
        b->setEnabled(false);
        setas->addWidget(b);
    };
    botao(btIncluirTodos_, "btIncluirTodos", QStringLiteral(">>"));
    botao(btIncluir_, "btIncluir", QStringLiteral(">"));
    botao(btVoltar_, "btVoltar", QStringLiteral("<"));
    botao(btVoltarTodos_, "btVoltarTodos", QStringLiteral("<<"));
    botao(btSubir_, "btSubir", QStringLiteral("Subir"));
    botao(btDescer_, "btDescer", QStringLiteral("Descer"));
    setas->addStretch();
    listas->addLayout(setas, 1, 1);
    principal->addLayout(listas, 1);

    auto* opcoes = new QHBoxLayout;
    rgOrdem_ = new TRadioGroup(QStringLiteral("Campos em ordem"), {QStringLiteral("de criação"), QStringLiteral("alfabetica")},
                               2, this);
    rgOrdem_->setObjectName(QStringLiteral("rgOrdem"));
    // Set before escolhaMudou is connected further down, so the list is not built here, while
    // oferecidos_ is still empty. Index 0 is creation order, 1 alphabetical.
    rgOrdem_->SetItemIndex(0);
    opcoes->addWidget(rgOrdem_);
    opcoes->addWidget(new QLabel(QStringLiteral("Decimais nos campos de valor"), this));
    edtDecimais_ = new TNumEdit(this);
    edtDecimais_->setObjectName(QStringLiteral("edtDecimais"));
    edtDecimais_->SetDecimals(0);
    opcoes->addWidget(edtDecimais_);
    principal->addLayout(opcoes);
    cbSomenteFilialAtiva_ = new QCheckBox(QStringLiteral("Mostrar Produtos Somente da Filial Ativa"), this);
    cbSomenteFilialAtiva_->setObjectName(QStringLiteral("cbSomenteFilialAtiva"));
    principal->addWidget(cbSomenteFilialAtiva_);
    // The 40 blanks separate the end of the notice from its beginning as the text goes round.
    lblAtencao_ = new QLabel(kAtencao + QString(40, QLatin1Char(' ')), this);
    lblAtencao_->setObjectName(QStringLiteral("lblAtencao"));
    lblAtencao_->setStyleSheet(QStringLiteral("color: red"));
    principal->addWidget(lblAtencao_);
    rolagem_ = new QTimer(this);
    rolagem_->setInterval(150);
    connect(rolagem_, &QTimer::timeout, this, [this] {
        const QString t = lblAtencao_->text();
        // Moves the first character to the end at each tick, "ABC" becoming "BCA", so the length
        // stays the same and the text comes round again.
        lblAtencao_->setText(t.mid(1) + t.left(1));
    });

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btOk_ = new QPushButton(QStringLiteral("Ok"), this);
    btOk_->setObjectName(QStringLiteral("btOk"));
    btSair_ = new QPushButton(QStringLiteral("Sair"), this);
    btSair_->setObjectName(QStringLiteral("btSair"));
    for (QPushButton* b : {btOk_, btSair_}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    principal->addLayout(rodape);
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("StatusBar"));
    principal->addWidget(lblStatus_);

    connect(btIncluirTodos_, &QPushButton::clicked, this, &TFConfPesq::PIncluiTodos);
    // The button acts on the current row, or the first when there is none, while a double click
    // passes the row of the item clicked.
    connect(btIncluir_, &QPushButton::clicked, this, [this] { PIncluiCampo(linhaAtualOuPrimeira(lbCamposTabela_)); });
    connect(btVoltar_, &QPushButton::clicked, this, [this] { PVoltaCampo(linhaAtualOuPrimeira(lbCamposSelecionados_)); });
    connect(btVoltarTodos_, &QPushButton::clicked, this, &TFConfPesq::PVoltaTodos);
    connect(btSubir_, &QPushButton::clicked, this, &TFConfPesq::Subir);
    connect(btDescer_, &QPushButton::clicked, this, &TFConfPesq::Descer);
    connect(lbCamposTabela_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PIncluiCampo(lbCamposTabela_->row(item)); });
    connect(lbCamposSelecionados_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PVoltaCampo(lbCamposSelecionados_->row(item)); });
    connect(rgOrdem_, &TRadioGroup::escolhaMudou, this, [this] { PMontaListaTabela(); });
    connect(btOk_, &QPushButton::clicked, this, &TFConfPesq::Ok);
    // Closes without writing; changes made since the last successful Ok are dropped.
    connect(btSair_, &QPushButton::clicked, this, &QDialog::close);
    // Listens to the whole application, since a list's own signals do not tell where the focus
    // went. With this as context the connection ends with the dialog.
    connect(qApp, &QApplication::focusChanged, this, &TFConfPesq::focoMudou);
}

void TFConfPesq::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    lblStatus_->setText(kStatusIncluir);
    // Starting on the table's list also lets focoMudou enable the two include buttons.
    lbCamposTabela_->setFocus();
}

// Runs at every focus change in the application. Focus on anything but the two lists disables all
// six buttons, but the status text is cleared only when the focus has just left one of the lists.
void TFConfPesq::focoMudou(QWidget* Antigo, QWidget* Novo)
{
    const bool naTabela = Novo == lbCamposTabela_;
    const bool nosSelecionados = Novo == lbCamposSelecionados_;
    for (QPushButton* b : {btIncluirTodos_, btIncluir_})
        b->setEnabled(naTabela);
    for (QPushButton* b : {btVoltar_, btVoltarTodos_, btSubir_, btDescer_})
        b->setEnabled(nosSelecionados);
    if (naTabela)
        lblStatus_->setText(kStatusIncluir);
    else if (nosSelecionados)
        lblStatus_->setText(kStatusRetirar);
    else if (Antigo == lbCamposTabela_ || Antigo == lbCamposSelecionados_)
        lblStatus_->clear();
}

QStringList TFConfPesq::Selecionados() const
{
    QStringList r;
    for (int i = 0; i < lbCamposSelecionados_->count(); ++i)
        r << lbCamposSelecionados_->item(i)->text();
    return r;
}

void TFConfPesq::PMontaListaSelecionados()
{
    lbCamposSelecionados_->clear();
    for (const QString& campo : FListaCamposPesquisa(linha_.GetCampos()))
        lbCamposSelecionados_->addItem(campo);
    tornarAtual(lbCamposSelecionados_, 0);
}

// Rebuilds the left-hand list from oferecidos_ minus the selected names. Offered names are
// upper-cased before the comparison, while the selected ones are compared as listed. Unless
// alphabetical order is chosen, the order of oferecidos_ is kept.
void TFConfPesq::PMontaListaTabela()
{
    const QStringList escolhidos = Selecionados();
    QStringList livres;
    for (const QString& campo : oferecidos_)
        if (!escolhidos.contains(campo.toUpper()))
            livres << campo.toUpper();
    if (rgOrdem_->ItemIndex() == 1)
        livres.sort();
    lbCamposTabela_->clear();
    lbCamposTabela_->addItems(livres);
    tornarAtual(lbCamposTabela_, 0);
}

void TFConfPesq::PIncluiCampo(int Index)
{
    // Covers row 0 of an empty list as well as the -1 that row() gives for an item not in the
    // list.
    if (Index < 0 || Index >= lbCamposTabela_->count())
        return;
    lbCamposSelecionados_->addItem(lbCamposTabela_->item(Index)->text());
    // takeItem hands the item over to the caller, so it must be deleted here; its text was copied
    // to the other list just before. Index then points at the following field, so repeated Enter
    // adds one field after another.
    delete lbCamposTabela_->takeItem(Index);
    tornarAtual(lbCamposTabela_, Index);
}

void TFConfPesq::PVoltaCampo(int Index)
{
    if (Index < 0 || Index >= lbCamposSelecionados_->count())
        return;
    delete lbCamposSelecionados_->takeItem(Index);
    // Rebuilt rather than appended to, so that the returned field goes back to its place in the
    // chosen order. A name that is not in oferecidos_ ends up in neither list.
    PMontaListaTabela();
    tornarAtual(lbCamposSelecionados_, Index);
}

void TFConfPesq::PIncluiTodos()
{
    // The items themselves change lists, ownership included, so nothing is deleted. Taking row 0
    // each time keeps their order, after the fields already selected.
    while (lbCamposTabela_->count() > 0)
        lbCamposSelecionados_->addItem(lbCamposTabela_->takeItem(0));
}

void TFConfPesq::PVoltaTodos()
{
    // Cleared before the rebuild, which would otherwise still leave the selected names out.
    lbCamposSelecionados_->clear();
    PMontaListaTabela();
}

// Moves one item to another row and keeps it current, so Subir or Descer can be pressed repeatedly
// on the same field.
void TFConfPesq::trocar(int De, int Para)
{
    // Stops the moves past either end: Subir on row 0 asks for -1, Descer on the last row asks for
    // count(). Without a current row De is -1 and nothing moves.
    if (De < 0 || Para < 0 || De >= lbCamposSelecionados_->count() || Para >= lbCamposSelecionados_->count())
        return;
    QListWidgetItem* item = lbCamposSelecionados_->takeItem(De);
    // Para counts rows after the removal. With A, B, C, moving 0 to 1 takes A out, leaving B, C,
    // and inserting at 1 gives B, A, C.
    lbCamposSelecionados_->insertItem(Para, item);
    lbCamposSelecionados_->setCurrentRow(Para);
}

void TFConfPesq::Subir()
{
    const int i = lbCamposSelecionados_->currentRow();
    trocar(i, i - 1);
}

void TFConfPesq::Descer()
{
    const int i = lbCamposSelecionados_->currentRow();
    trocar(i, i + 1);
}

void TFConfPesq::Ok()
{
    // The edits go into a copy, and linha_ takes it only once PGrava has returned. After a failure
    // linha_ still holds the earlier row, while the lists keep the user's choices for another try.
    TConfPesquisa linha = linha_;
    linha.SetCampos(FJuntaCamposPesquisa(Selecionados()));
    linha.SetSomentefilialativa(cbSomenteFilialAtiva_->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    linha.SetDecimais(static_cast<int>(edtDecimais_->Value()));
    try {
        confPesquisa::PGrava(ConexaoPrincipal(), linha);
        linha_ = linha;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // The dialog stays open after storing; focus on Sair leaves closing as the next step.
    btSair_->setFocus();
}

bool TFConfPesq::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    const int tecla = CodigoTecla(Evento);
    // Recorded before any key is handled, so the keys consumed below are noted too.
    UltimaTecla = tecla;
    // The arrows follow the layout: the table's list is on the left and the selected one on the
    // right. Returning true here means the base form does not get the key.
    if (tecla == VK_LEFT && foco == lbCamposSelecionados_) {
        lbCamposTabela_->setFocus();
        return true;
    }
    if (tecla == VK_RIGHT && foco == lbCamposTabela_) {
        lbCamposSelecionados_->setFocus();
        return true;
    }
    // Delete removes only from the selected list; with the focus anywhere else it goes on to the
    // base form.
    if (tecla == VK_DELETE && foco == lbCamposSelecionados_) {
        PVoltaCampo(linhaAtualOuPrimeira(lbCamposSelecionados_));
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

// Enter moves the current field to the other list, as a double click does. Tecla is zeroed to mark
// the key as used, and outside the two lists the base form decides what Enter does.
bool TFConfPesq::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == lbCamposTabela_) {
        PIncluiCampo(linhaAtualOuPrimeira(lbCamposTabela_));
        Tecla = 0;
        return true;
    }
    if (foco == lbCamposSelecionados_) {
        PVoltaCampo(linhaAtualOuPrimeira(lbCamposSelecionados_));
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}
