/*
 * Lets the user include, alter and delete the CNAE codes held by one branch and mark which of them
 * is the principal. Everything turns on modo_: a button sets the mode, aplicaEstado opens the
 * matching controls, and Ok checks the fields, loads the row into linha_ when altering or
 * deleting, and hands over to the save for that mode. Reads and writes go through bo_, whose
 * loaded lines feed the grid, so a successful save is followed by recarrega. Closing records the
 * principal code on the branch and passes it to the owner through AoFechar.
 */
#include "registers/taxes/screens/frm_cnae_filial.h"

#include "access/filiais/screens/cad_fili.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Grid column positions; they must keep the order of the header labels, since EscolheLinha reads
// the code and the S/N mark back from the cells by these numbers.
enum { kColCodigo = 0, kColDescricao = 1, kColPrincipal = 2 };

// Joins what failed and the exception's own message into one alert text, parted by a carriage
// return.
QString motivo(const QString& Texto, const std::exception& Erro)
{
    return Texto + QStringLiteral("\r") + MensagemDe(Erro);
}

}  // namespace

TfrmCNAEFilial::TfrmCNAEFilial(const QString& CodEmpresa, const QString& CnaeDoRegistro, QWidget* Pai)
    : TFrmBasico(Pai), bo_(dbMovanta::atual(), CodEmpresa)
{
    setObjectName(QStringLiteral("frmCNAEFilial"));
    setWindowTitle(QStringLiteral("CNAEs da Filial"));
    resize(640, 420);

    edtCodigoCNAE = new QLineEdit(this);
    edtCodigoCNAE->setObjectName(QStringLiteral("edtCodigoCNAE"));
    edtCodigoCNAE->setMaxLength(7);
    // Fewer than seven digits are accepted while typing; ValidaCodigo later replaces a short entry
    // with what TCNAEFilialBO::Completa makes of it.
    edtCodigoCNAE->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), edtCodigoCNAE));
    cmbCNAE = new QComboBox(this);
    cmbCNAE->setObjectName(QStringLiteral("cmbCNAE"));
    chkCNAEPrincipal = new QCheckBox(QStringLiteral("CNAE Principal"), this);
    chkCNAEPrincipal->setObjectName(QStringLiteral("chkCNAEPrincipal"));

    BtInc = FNovoBotao(this, "BtInc", QStringLiteral("&Inclusão"));
    BtAlt = FNovoBotao(this, "BtAlt", QStringLiteral("&Alteração"));
    BtExc = FNovoBotao(this, "BtExc", QStringLiteral("&Exclusão"));
    BtOk = FNovoBotao(this, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = FNovoBotao(this, "BtCancelar", QStringLiteral("&Cancelar"));
    BtSair = FNovoBotao(this, "BtSair", QStringLiteral("&Sair"));

    GridCNAE = new QTableWidget(0, 3, this);
    GridCNAE->setObjectName(QStringLiteral("GridCNAE"));
    GridCNAE->setHorizontalHeaderLabels({QStringLiteral("Código CNAE"), QStringLiteral("Descrição do Código CNAE"),
                                         QStringLiteral("CNAE Principal")});
    GridCNAE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCNAE->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCNAE->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCNAE->verticalHeader()->setDefaultSectionSize(18);
    GridCNAE->verticalHeader()->hide();
    GridCNAE->setColumnWidth(kColCodigo, 90);
    GridCNAE->setColumnWidth(kColDescricao, 400);
    GridCNAE->horizontalHeader()->setStretchLastSection(true);

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    painelStatus_ = new QLabel(BarraStatus);
    BarraStatus->addWidget(painelStatus_, 1);

    auto* campos = new QFormLayout;
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(edtCodigoCNAE);
    linhaCodigo->addWidget(cmbCNAE, 1);
    campos->addRow(QStringLiteral("Código CNAE"), linhaCodigo);
    campos->addRow(QString(), chkCNAEPrincipal);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtOk, BtCancelar, BtSair})
        botoes->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->addWidget(GridCNAE, 1);
    raiz->addWidget(BarraStatus);
    setTabOrder(edtCodigoCNAE, cmbCNAE);
    setTabOrder(cmbCNAE, chkCNAEPrincipal);
    setTabOrder(chkCNAEPrincipal, BtOk);

    // Wraps a click handler so that a std::exception ends as an alert, because an exception must
    // not travel out of a slot into Qt's event loop. Acao is captured by value, as the returned
    // lambda outlives this call.
    auto protegido = [this](void (TfrmCNAEFilial::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
        };
    };
    connect(BtInc, &QPushButton::clicked, this, protegido(&TfrmCNAEFilial::BtIncClick));
    connect(BtAlt, &QPushButton::clicked, this, protegido(&TfrmCNAEFilial::BtAltClick));
    connect(BtExc, &QPushButton::clicked, this, protegido(&TfrmCNAEFilial::BtExcClick));
    connect(BtOk, &QPushButton::clicked, this, protegido(&TfrmCNAEFilial::BtOkClick));
    connect(BtCancelar, &QPushButton::clicked, this, protegido(&TfrmCNAEFilial::BtCancelarClick));
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(GridCNAE, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) { EscolheLinha(Linha); });
    // textEdited fires for typing only, not for setText, so filling the field from the list below
    // does not come back here.
    connect(edtCodigoCNAE, &QLineEdit::textEdited, this, [this](const QString& Texto) { selecionaNaLista(Texto); });
    // activated is raised by the user's choice and not by setCurrentIndex, which keeps
    // selecionaNaLista from rewriting the code field while the user is still typing in it.
    connect(cmbCNAE, &QComboBox::activated, this, [this](int Indice) {
        if (Indice >= 0)
            edtCodigoCNAE->setText(cmbCNAE->itemData(Indice).toString());
    });

    // The level has to be known before the first aplicaEstado, which compares nivel_ with "2" and
    // "3" to open the buttons.
    FNivelAcesso(this, nivel_);
    // A failed load is reported but does not stop the construction; the window still opens with
    // whatever bo_ holds.
    try {
        bo_.CarregaCnaes();
        bo_.CarregaLinhas();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao consultar os CNAEs da Filial."), e));
    }
    // The description is what the user sees and the code travels as item data, which is what
    // selecionaNaLista searches and what the activated handler copies to the field.
    for (const auto& [codigo, descricao] : bo_.Cnaes())
        cmbCNAE->addItem(descricao, codigo);
    // A combo box selects its first item when filled, so the selection is taken off to avoid
    // showing a description with no code beside it.
    cmbCNAE->setCurrentIndex(-1);

    // A CNAE the register shows that the branch lacks is added at once.
    const QString cnae = CnaeDoRegistro.trimmed();
    // The fields are filled before the checks because ValidaPrincipal and gravaInclusao read them
    // from the widgets. If another code is already principal, ValidaPrincipal unticks the box and
    // the code is then included as "N", since its result does not stop the inclusion.
    if (!cnae.isEmpty() && !bo_.FilialTem(cnae)) {
        defineModo(QStringLiteral("I"));
        edtCodigoCNAE->setText(cnae);
        chkCNAEPrincipal->setChecked(true);
        ValidaPrincipal();
        gravaInclusao();
        // Tells the first showEvent to stay in inclusion mode instead of going idle.
        incluidoNaAbertura_ = true;
    }
    preencheGrade();
}

// Opens the screen for the branch shown in Dono, and does nothing when Dono is not a TCadFili.
// show returns at once, so the principal code comes back later through AoFechar rather than as a
// result.
void TfrmCNAEFilial::Abrir(QWidget* Dono)
{
    auto* filial = dynamic_cast<TCadFili*>(Dono);
    if (!filial)
        return;
    auto* dialogo = new TfrmCNAEFilial(filial->CodEmpresa->text().trimmed(), filial->CNAE->text(), Dono);
    // The QPointer turns null if the register is destroyed first, so the callback never writes to
    // a dead form.
    dialogo->AoFechar = [registro = QPointer<TCadFili>(filial)](const QString& CodCnae) {
        if (registro)
            registro->CNAE->setText(CodCnae);
    };
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->show();
}

QString TfrmCNAEFilial::Status() const
{
    return painelStatus_->text();
}

// The setup runs on the first showing only; a later show event, such as after hiding the window,
// must not throw away the mode and the fields in use.
void TfrmCNAEFilial::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    if (incluidoNaAbertura_) {
        aplicaEstado();
        edtCodigoCNAE->setFocus();
    } else {
        ficaOcioso();
    }
}

// Records the principal code before the window goes. If that throws, AoFechar is not called and
// the register keeps the code it had, but the closing goes on through the base class.
void TfrmCNAEFilial::closeEvent(QCloseEvent* Evento)
{
    try {
        const QString principal = bo_.GravaPrincipalNaFilial();
        if (AoFechar)
            AoFechar(principal);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    TFrmBasico::closeEvent(Evento);
}

// ---------------------------------------------------------------- modes

void TfrmCNAEFilial::defineModo(const QString& Modo)
{
    modo_ = Modo;
    if (Modo == QLatin1String("I"))
        painelStatus_->setText(QStringLiteral("Inclusão"));
    else if (Modo == QLatin1String("A"))
        painelStatus_->setText(QStringLiteral("Alteração"));
    else if (Modo == QLatin1String("E"))
        painelStatus_->setText(QStringLiteral("Exclusão"));
    else
        painelStatus_->clear();
}

// The buttons by mode, never beyond the access level; the fields by mode and
// by whether a row is loaded.
void TfrmCNAEFilial::aplicaEstado()
{
    // An empty mode means idle. At level "2" an idle screen offers Inclusão and Alteração; level
    // "3" adds Exclusão; with other levels the three stay closed. Once a mode is set, only Ok and
    // Cancelar remain of the six buttons.
    const bool ocioso = modo_.isEmpty();
    const bool altera = nivel_ == QLatin1String("2") || nivel_ == QLatin1String("3");
    BtInc->setEnabled(ocioso && altera);
    BtAlt->setEnabled(ocioso && altera);
    BtExc->setEnabled(ocioso && nivel_ == QLatin1String("3"));
    BtSair->setEnabled(ocioso);
    BtOk->setEnabled(!ocioso);
    BtCancelar->setEnabled(!ocioso);
    // When altering, the code can be typed only until its row is loaded; from then on it is the
    // key of the row being changed and stays fixed.
    const bool codigo =
        modo_ == QLatin1String("I") || modo_ == QLatin1String("E") || (modo_ == QLatin1String("A") && !linha_);
    edtCodigoCNAE->setEnabled(codigo);
    cmbCNAE->setEnabled(codigo);
    // When altering, the box opens only after the row is loaded, as it is the one value that can
    // change. When deleting it is the reverse: it closes once it shows the stored value.
    chkCNAEPrincipal->setEnabled(modo_ == QLatin1String("I") || (modo_ == QLatin1String("E") && !linha_) ||
                                 (modo_ == QLatin1String("A") && linha_));
}

void TfrmCNAEFilial::limpaCampos()
{
    edtCodigoCNAE->clear();
    cmbCNAE->setCurrentIndex(-1);
    chkCNAEPrincipal->setChecked(false);
}

// Back to idle. The mode and linha_ are reset before aplicaEstado, which decides from both, and
// focus comes last because a disabled button cannot take it.
void TfrmCNAEFilial::ficaOcioso()
{
    defineModo(QString());
    linha_.reset();
    limpaCampos();
    aplicaEstado();
    GridCNAE->setEnabled(true);
    if (BtInc->isEnabled())
        BtInc->setFocus();
}

// Starts an inclusion with fresh lines and empty fields. The grid is closed until ficaOcioso opens
// it again.
void TfrmCNAEFilial::BtIncClick()
{
    defineModo(QStringLiteral("I"));
    linha_.reset();
    recarrega();
    limpaCampos();
    GridCNAE->setEnabled(false);
    aplicaEstado();
    edtCodigoCNAE->setFocus();
}

// Starts an alteration. With a code already in the field, as after a double click on the grid, Ok
// runs at once and loads the row, leaving the user on the principal box; otherwise the code is
// asked for first.
void TfrmCNAEFilial::BtAltClick()
{
    defineModo(QStringLiteral("A"));
    linha_.reset();
    GridCNAE->setEnabled(false);
    aplicaEstado();
    // Must follow defineModo and aplicaEstado: BtOkClick branches on the mode, and ValidaCodigo
    // skips its checks while the code field is disabled.
    if (!edtCodigoCNAE->text().isEmpty())
        BtOkClick();
    else
        edtCodigoCNAE->setFocus();
}

// Starts a deletion. A code already in the field goes straight through BtOkClick to the
// confirmation question, with no second press of Ok.
void TfrmCNAEFilial::BtExcClick()
{
    defineModo(QStringLiteral("E"));
    linha_.reset();
    aplicaEstado();
    if (!edtCodigoCNAE->text().isEmpty())
        BtOkClick();
    else
        edtCodigoCNAE->setFocus();
}

void TfrmCNAEFilial::BtCancelarClick()
{
    ficaOcioso();
}

// Copies a grid row into the fields, when idle only, so that a double click cannot replace the
// data of an operation under way. The fields are then locked; the row is not loaded into linha_
// here, but by Ok after Alteração or Exclusão.
void TfrmCNAEFilial::EscolheLinha(int Linha)
{
    if (Linha < 0 || Linha >= GridCNAE->rowCount() || !modo_.isEmpty())
        return;
    edtCodigoCNAE->setText(GridCNAE->item(Linha, kColCodigo)->text());
    selecionaNaLista(edtCodigoCNAE->text());
    chkCNAEPrincipal->setChecked(GridCNAE->item(Linha, kColPrincipal)->text() == QLatin1String("S"));
    edtCodigoCNAE->setEnabled(false);
    cmbCNAE->setEnabled(false);
    chkCNAEPrincipal->setEnabled(false);
}

// ---------------------------------------------------------------- checks

void TfrmCNAEFilial::selecionaNaLista(const QString& Codigo)
{
    // findData gives -1 for a code that is not in the list, which clears the selection just as a
    // blank code does. The code is completed first because the list holds full codes.
    cmbCNAE->setCurrentIndex(Codigo.trimmed().isEmpty() ? -1 : cmbCNAE->findData(TCNAEFilialBO::Completa(Codigo)));
}

// Checks the code against the register of CNAEs and, when including, against the branch's own. It
// also rewrites the field with the completed code, so later steps read that form from the widget.
bool TfrmCNAEFilial::ValidaCodigo()
{
    // A disabled field holds a code that was already checked or loaded from the branch, as on the
    // second Ok of an alteration.
    if (!edtCodigoCNAE->isEnabled())
        return true;
    if (edtCodigoCNAE->text().trimmed().isEmpty() && !cmbCNAE->hasFocus()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CNAE não pode ficar em branco!"));
        edtCodigoCNAE->setFocus();
        return false;
    }
    const QString codigo = TCNAEFilialBO::Completa(edtCodigoCNAE->text());
    edtCodigoCNAE->setText(codigo);
    selecionaNaLista(codigo);
    if (!bo_.CnaeCadastrado(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código CNAE não cadastrado!"));
        limpaCampos();
        edtCodigoCNAE->setFocus();
        return false;
    }
    if (modo_ == QLatin1String("I") && bo_.FilialTem(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código CNAE já cadastrado para esta filial!"));
        limpaCampos();
        edtCodigoCNAE->setFocus();
        return false;
    }
    if (modo_ == QLatin1String("A") || modo_ == QLatin1String("E"))
        BtOk->setFocus();
    return true;
}

// Keeps a branch to a single principal code. On a conflict it unticks the box and returns false,
// so the current Ok stops; pressing Ok again then passes and saves the code as not principal.
bool TfrmCNAEFilial::ValidaPrincipal()
{
    if (!chkCNAEPrincipal->isChecked() || !bo_.OutroPrincipal(edtCodigoCNAE->text()))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("CNAE principal já definido para esta filial!"));
    chkCNAEPrincipal->setChecked(false);
    BtOk->setFocus();
    return false;
}

// ---------------------------------------------------------------- Ok

void TfrmCNAEFilial::BtOkClick()
{
    // An alteration takes two passes: the first finds the row, shows its stored values and stops
    // at the principal box; the second finds linha_ set and saves. Inclusion and deletion reach
    // grava in one pass.
    if (edtCodigoCNAE->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Código CNAE em branco."));
        edtCodigoCNAE->setFocus();
        return;
    }
    if (!ValidaCodigo() || !ValidaPrincipal())
        return;
    const QString codigo = edtCodigoCNAE->text();
    if ((modo_ == QLatin1String("A") || modo_ == QLatin1String("E")) && !linha_) {
        try {
            linha_ = bo_.Localiza(codigo);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao consultar o CNAE da Filial."), e));
            return;
        }
        if (!linha_) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CNAE da Filial não cadastrado."));
            BtCancelarClick();
            return;
        }
        // The stored values replace what was typed, so the box starts from the row's real mark and
        // a deletion shows the row it is about to remove.
        edtCodigoCNAE->setText(linha_->CodigoCNAE);
        selecionaNaLista(linha_->CodigoCNAE);
        chkCNAEPrincipal->setChecked(linha_->Principal());
        aplicaEstado();
        if (modo_ == QLatin1String("A")) {
            chkCNAEPrincipal->setFocus();
            return;
        }
    }
    grava();
}

// Picks the save by mode; linha_ must be loaded for "A" and "E", which BtOkClick sees to before
// calling.
bool TfrmCNAEFilial::grava()
{
    if (modo_ == QLatin1String("I"))
        return gravaInclusao();
    if (modo_ == QLatin1String("A"))
        return gravaAlteracao();
    if (modo_ == QLatin1String("E"))
        return gravaExclusao();
    return false;
}

// The inclusion stays in its mode for the next code.
bool TfrmCNAEFilial::gravaInclusao()
{
    // Looks the code up in the branch again right before inserting, since the constructor comes
    // here without passing through ValidaCodigo. On failure the fields are kept for another try;
    // on success they are cleared while the mode stays "I".
    const QString codigo = edtCodigoCNAE->text();
    try {
        if (bo_.Localiza(codigo)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CNAE já cadastrado."));
            edtCodigoCNAE->setFocus();
            return false;
        }
        bo_.Inclui(codigo, chkCNAEPrincipal->isChecked());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao gravar o CNAE por Filial."), e));
        edtCodigoCNAE->setFocus();
        return false;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Registro gravado com sucesso!"));
    recarrega();
    limpaCampos();
    edtCodigoCNAE->setFocus();
    return true;
}

// Changes only the principal mark of the loaded row. On failure the mode and linha_ stay, so Ok
// can be tried again.
bool TfrmCNAEFilial::gravaAlteracao()
{
    if (!ValidaPrincipal())
        return false;
    try {
        bo_.Altera(linha_->CodigoCNAE, chkCNAEPrincipal->isChecked());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao atualizar o CNAE."), e));
        return false;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Registro atualizado com sucesso."));
    // Only after Altera has used it may linha_ go, because ficaOcioso resets it.
    ficaOcioso();
    recarrega();
    return true;
}

// Deletes the loaded row after a confirmation, unless bo_ reports the code in use. A refusal by
// the user or by that check returns to idle; an exception leaves the deletion mode on.
bool TfrmCNAEFilial::gravaExclusao()
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão do registro?"))) {
        BtCancelarClick();
        return false;
    }
    try {
        if (bo_.EmUso(linha_->CodigoCNAE)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CNAE da Filial já vinculado a uma NF-e, impossível excluir."));
            BtCancelarClick();
            return false;
        }
        bo_.Exclui(linha_->CodigoCNAE);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao excluir o CNAE da Filial."), e));
        return false;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Registro excluído com sucesso."));
    ficaOcioso();
    recarrega();
    return true;
}

// ---------------------------------------------------------------- grid

void TfrmCNAEFilial::recarrega()
{
    // Reads the branch's lines again and redraws the grid. When the reading fails it returns
    // before preencheGrade, so the rows already on screen stay.
    try {
        bo_.CarregaLinhas();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao consultar os CNAEs da Filial."), e));
        return;
    }
    preencheGrade();
}

// Rebuilds the grid from the lines bo_ already holds, without loading them again; call recarrega
// after a change. Setting the row count to zero also frees the old items, which the table owns.
void TfrmCNAEFilial::preencheGrade()
{
    try {
        GridCNAE->setRowCount(0);
        for (const auto& l : bo_.Linhas()) {
            const int r = GridCNAE->rowCount();
            GridCNAE->insertRow(r);
            GridCNAE->setItem(r, kColCodigo, new QTableWidgetItem(l.CodigoCNAE));
            GridCNAE->setItem(r, kColDescricao, new QTableWidgetItem(bo_.Descricao(l.CodigoCNAE)));
            GridCNAE->setItem(r, kColPrincipal,
                              new QTableWidgetItem(l.Principal() ? QStringLiteral("S") : QStringLiteral("N")));
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(motivo(QStringLiteral("Falha ao exibir o CNAE da Filial."), e));
    }
}

// ---------------------------------------------------------------- keys

bool TfrmCNAEFilial::TeclaEnter(int& Tecla)
{
    // Enter acts by the focused control. In the code field it validates first; when altering or
    // deleting, ValidaCodigo has already moved the focus to Ok, so the key is consumed there to
    // keep it from going on to the base class.
    QWidget* foco = focusWidget();
    if (foco == edtCodigoCNAE) {
        if (!ValidaCodigo()) {
            Tecla = 0;
            return false;
        }
        if (modo_ == QLatin1String("A") || modo_ == QLatin1String("E")) {
            Tecla = 0;
            return true;
        }
    } else if (foco == cmbCNAE && !ListaAberta() && edtCodigoCNAE->text().trimmed().isEmpty()) {
        // With no code typed, Enter on the closed list opens it instead of moving on, as there is
        // nothing chosen yet.
        cmbCNAE->showPopup();
        Tecla = 0;
        return true;
    } else if (foco == chkCNAEPrincipal) {
        ValidaPrincipal();
        BtOk->setFocus();
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmCNAEFilial::FormKeyDown(QKeyEvent* Evento)
{
    // Plain Down moves to the next control, as Enter would in a form. With a modifier held, the
    // base class decides.
    if (Evento->key() != Qt::Key_Down || Evento->modifiers() != Qt::NoModifier)
        return TFrmBasico::FormKeyDown(Evento);
    QWidget* foco = focusWidget();
    // An open list or an item view, the grid included, needs Down to move between its own rows.
    if (ListaAberta() || qobject_cast<QAbstractItemView*>(foco))
        return false;
    if (foco == cmbCNAE) {
        // With a code present the key is left to the combo box; with none, Down opens the list.
        if (!edtCodigoCNAE->text().trimmed().isEmpty())
            return false;
        cmbCNAE->showPopup();
        return true;
    }
    FocaProximo(true);
    return true;
}

// Esc with a list open leaves the key uncleared for the list to handle. When idle it closes the
// window; within an operation it asks first, and a "no" keeps the mode and fields as they are.
bool TfrmCNAEFilial::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    Tecla = 0;
    if (modo_.isEmpty()) {
        Fechar();
        return true;
    }
    if (TMessageUtil::Perguntar(QStringLiteral("Deseja realmente abortar esta operação?")))
        BtCancelarClick();
    return true;
}

// Goes through the button, so the limits of mode and level set by aplicaEstado hold for the key as
// well. The key is consumed even when the button is closed; F3 and F4 work the same way.
bool TfrmCNAEFilial::TeclaF2(int& Tecla)
{
    if (BtInc->isEnabled())
        BtInc->click();
    Tecla = 0;
    return true;
}

bool TfrmCNAEFilial::TeclaF3(int& Tecla)
{
    if (BtAlt->isEnabled())
        BtAlt->click();
    Tecla = 0;
    return true;
}

bool TfrmCNAEFilial::TeclaF4(int& Tecla)
{
    if (BtExc->isEnabled())
        BtExc->click();
    Tecla = 0;
    return true;
}
