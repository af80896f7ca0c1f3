/*
 * Lets the user narrow projects by name, client, salesperson and reference period, then pick one
 * row, whose number Executa returns to the caller. Filtrar runs the field validators in order and
 * loads cds_, which the grid displays; Ok accepts the dialog only on a usable row, and Executa
 * reads that row after the dialog has closed. The same validators also run when Enter is pressed
 * in a field, so they may rewrite a field into its final form well before the query. Code fields
 * and their companion name or combo are kept in step by textChanged and activated handlers.
 */
#include "shell/pesquisa/screens/pesq_projeto.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/pesquisa_projeto.h"
#include "shell/dialogos/screens/botoes_dialogo.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Text that does not fit the format or names an impossible day, such as 31/02/2024, gives an
// invalid QDate, which validaData relies on to reject it.
QDate dataDoTextoProjeto(const QString& Texto)
{
    return QDate::fromString(Texto, QStringLiteral("dd/MM/yyyy"));
}

// A blank masked date edit returns "//" rather than an empty string, because the mask's separators
// stay in the text, so isEmpty() would not detect it. Looking for digits covers both forms.
bool semDigitosProjeto(const QString& Texto)
{
    for (const QChar c : Texto)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace

TFPesqProjeto::TFPesqProjeto(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPesqProjeto"));
    setWindowTitle(QStringLiteral("Pesquisa de Projetos"));
    resize(720, 460);
    cds_ = new TClientDataSet(this);
    auto* layout = new QVBoxLayout(this);
    auto* filtros = new QFormLayout;
    const auto edit = [this](const char* Nome, int Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        // A Tamanho of 0 leaves Qt's default length limit in place.
        if (Tamanho > 0)
            e->setMaxLength(Tamanho);
        return e;
    };
    edtNome = edit("edtNome", 20);
    filtros->addRow(QStringLiteral("Nome de Identificação"), edtNome);
    edtCodCliente = edit("edtCodCliente", 8);
    edtNomeCliente = edit("edtNomeCliente", 0);
    // The name is display only: ValidaCliente fills it, and it is skipped in focus order so that
    // the code stays the sole input.
    edtNomeCliente->setReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(edtCodCliente);
    cliente->addWidget(edtNomeCliente, 1);
    filtros->addRow(QStringLiteral("Cliente"), cliente);
    edtCodVendedor = edit("edtCodVendedor", 4);
    cbVendedor = new QComboBox(this);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    auto* vendedor = new QHBoxLayout;
    vendedor->addWidget(edtCodVendedor);
    vendedor->addWidget(cbVendedor, 1);
    filtros->addRow(QStringLiteral("Vendedor"), vendedor);
    edtDataIni = edit("edtDataIni", 0);
    edtDataFim = edit("edtDataFim", 0);
    edtDataIni->setInputMask(QStringLiteral("99/99/9999;_"));
    edtDataFim->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDataIni);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(edtDataFim);
    datas->addStretch();
    filtros->addRow(QStringLiteral("Data Referência"), datas);
    layout->addLayout(filtros);

    DbGridProjetos = new TGradePesquisa(this);
    DbGridProjetos->setObjectName(QStringLiteral("DbGridProjetos"));
    DbGridProjetos->DefinirDataSet(cds_);
    DbGridProjetos->DefinirColunas({{QStringLiteral("CODPROJ"), QStringLiteral("Número")},
                                    {QStringLiteral("NOME"), QStringLiteral("Nome de Identificação"), true, 160},
                                    {QStringLiteral("NOMECLIENTE"), QStringLiteral("Cliente"), true, 160},
                                    {QStringLiteral("NOMEVENDEDOR"), QStringLiteral("Vendedor"), true, 120},
                                    {QStringLiteral("DATAINICIO"), QStringLiteral("Data Início")},
                                    {QStringLiteral("DATAFIM"), QStringLiteral("Data Fim")}});
    // Double-clicking takes the same route as the button, so the row checks in Ok apply to both.
    connect(DbGridProjetos, &QAbstractItemView::doubleClicked, this, [this] { Ok(); });
    layout->addWidget(DbGridProjetos, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtFiltrar = PNovoBotaoLinha(this, botoes, "BtFiltrar", QStringLiteral("&Filtrar"));
    BtFiltrar->setToolTip(QStringLiteral("Filtrar projetos"));
    BtOk = PNovoBotaoLinha(this, botoes, "BtOk", QStringLiteral("&OK"));
    // There is nothing to choose until Filtrar finds rows; it switches this button on and off from
    // then on.
    BtOk->setEnabled(false);
    BtCancelar = PNovoBotaoLinha(this, botoes, "BtCancelar", QStringLiteral("&Cancelar"));
    layout->addLayout(botoes);
    connect(BtFiltrar, &QPushButton::clicked, this, [this] { Filtrar(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // textChanged also fires on setText and clear, so emptying the code from anywhere in this
    // class removes the old client's name too.
    connect(edtCodCliente, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            edtNomeCliente->clear();
    });
    connect(edtCodVendedor, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            cbVendedor->setCurrentIndex(-1);
    });
    // activated fires only on a choice made by the user, so the setCurrentIndex calls elsewhere do
    // not write back into the code field.
    connect(cbVendedor, &QComboBox::activated, this,
            [this](int i) { edtCodVendedor->setText(cbVendedor->itemData(i).toString()); });
    carregarVendedores();
}

void TFPesqProjeto::carregarVendedores()
{
    // The name is the visible text and the code the item data, which is what findData searches in
    // ValidaVendedor.
    for (const auto& [nome, codigo] : FVendedoresProjeto(ConexaoPrincipal()))
        cbVendedor->addItem(nome, codigo);
    // Adding the first item to an empty combo selects it, so the selection is removed to start
    // without a salesperson.
    cbVendedor->setCurrentIndex(-1);
}

// Returns 0 for a cancelled dialog, a missing result or a number that is not positive, so callers
// can treat 0 as no choice. The row is read after closing, so the dialog and its data set must
// still exist then.
int TFPesqProjeto::Executa()
{
    TFuncoesTela::CentralizarForm(this);
    if (dialogoModal::executar(*this) != QDialog::Accepted || !cds_->Active() || cds_->IsEmpty())
        return 0;
    const int numero = cds_->FieldByName(QStringLiteral("CODPROJ")).AsInteger();
    return numero > 0 ? numero : 0;
}

// An empty code is accepted as no client filter when called from Filtrar. With PeloEnter it opens
// the client search instead, unless an instance of that search already exists, and fails if
// nothing was chosen. A typed code must be found in the database. Any failure returns the focus to
// the code.
bool TFPesqProjeto::ValidaCliente(bool PeloEnter)
{
    auto& r = ResultadoPesqCliente();
    bool ok = true;
    if (edtCodCliente->text().trimmed().isEmpty()) {
        if (PeloEnter && !TFPesqCliente::Instancia()) {
            TFPesqCliente::Pesquisar(this);
            if (r.CodClientePesq.isEmpty()) {
                ok = false;
            } else {
                edtCodCliente->setText(r.CodClientePesq);
                edtNomeCliente->setText(r.NomeClientePesq);
            }
        }
    } else {
        // The code is normalised to the field's full width of 8 first, so the lookup and the later
        // query use the same text.
        edtCodCliente->setText(FStrZero(edtCodCliente->text().trimmed(), 8));
        QString nome;
        if (!FNomeClienteProjeto(ConexaoPrincipal(), edtCodCliente->text(), nome)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Cliente não cadastrado."), nullptr, QStringLiteral("Aviso"));
            ok = false;
        } else {
            edtNomeCliente->setText(nome);
        }
    }
    // The search result is shared by its users, so it is emptied on every outcome; otherwise a
    // later call could take this choice for its own.
    r.CodClientePesq.clear();
    r.NomeClientePesq.clear();
    if (!ok)
        edtCodCliente->setFocus();
    return ok;
}

// An empty code passes as no salesperson filter. With the focus on the combo this still checks the
// code field, which the activated handler has already filled.
bool TFPesqProjeto::ValidaVendedor()
{
    QString codigo = edtCodVendedor->text().trimmed();
    if (codigo.isEmpty())
        return true;
    const bool ok = FValidaVendedor(codigo, edtCodVendedor->isEnabled(),
                                    [this](const QString& c) { return cbVendedor->findData(c) >= 0; }, edtCodVendedor);
    // Whatever the validation left in codigo is shown; on failure the field is then cleared, which
    // also resets the combo through its textChanged handler.
    edtCodVendedor->setText(codigo);
    if (ok)
        cbVendedor->setCurrentIndex(cbVendedor->findData(codigo));
    else
        edtCodVendedor->clear();
    return ok;
}

// A blank date becomes Padrao and passes without a message. Other text is completed first and
// parsed afterwards, and the completed form is written back so that Filtrar can parse it with the
// same format.
bool TFPesqProjeto::validaData(QLineEdit* Edit, const QString& Padrao, const QString& Mensagem)
{
    if (semDigitosProjeto(Edit->text())) {
        Edit->setText(Padrao);
        return true;
    }
    const QString completo = FCompletaData(Edit->text());
    if (!dataDoTextoProjeto(completo).isValid()) {
        TMessageUtil::MostrarAlerta(Mensagem);
        Edit->clear();
        Edit->setFocus();
        return false;
    }
    Edit->setText(completo);
    return true;
}

// Filtrar validates the start before the end. With 10/05/2024 and a blank end, the first call
// skips the pair; ValidaDataFim then fills in 01/01/2999 and the pair is checked before the query.
bool TFPesqProjeto::validaPeriodo(const QString& Qual)
{
    // The pair is checked once both dates are there.
    if (semDigitosProjeto(edtDataIni->text()) || semDigitosProjeto(edtDataFim->text()))
        return true;
    QString ini = edtDataIni->text();
    QString fim = edtDataFim->text();
    const bool ok = FValidaPeriodo(ini, fim, edtDataIni->isEnabled(), edtDataFim->isEnabled(), QStringLiteral("Data Inicial"),
                                   QStringLiteral("Data Final"), Qual, edtDataIni, edtDataFim);
    edtDataIni->setText(ini);
    edtDataFim->setText(fim);
    return ok;
}

bool TFPesqProjeto::ValidaDataIni()
{
    return validaData(edtDataIni, QStringLiteral("01/01/1950"), QStringLiteral("Data inválida.")) && validaPeriodo(QStringLiteral("Ini"));
}

bool TFPesqProjeto::ValidaDataFim()
{
    return validaData(edtDataFim, QStringLiteral("01/01/2999"), QStringLiteral("Data inválida")) && validaPeriodo(QStringLiteral("Fim"));
}

void TFPesqProjeto::Filtrar()
{
    // The first failure stops the chain, so the user gets one problem at a time. Blank dates have
    // been replaced by their defaults when the query parses them.
    if (!ValidaCliente(false) || !ValidaVendedor() || !ValidaDataIni() || !ValidaDataFim())
        return;
    PConsultaProjetos(ConexaoPrincipal(), *cds_, ValoresLogin().FilialLogada, edtNome->text(), edtCodCliente->text(),
                      edtCodVendedor->text(), dataDoTextoProjeto(edtDataIni->text()),
                      dataDoTextoProjeto(edtDataFim->text()));
    if (cds_->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum projeto encontrado."));
        for (QLineEdit* e : {edtNome, edtCodCliente, edtNomeCliente, edtCodVendedor, edtDataIni, edtDataFim})
            e->clear();
        // An earlier search may have enabled the button, so it must be disabled again when this
        // one finds nothing.
        BtOk->setEnabled(false);
        edtNome->setFocus();
        return;
    }
    BtOk->setEnabled(true);
    DbGridProjetos->setFocus();
}

void TFPesqProjeto::Ok()
{
    if (!cds_->Active())
        return;
    // A row whose CODPROJ is 0 is refused here, because Executa would report it as no choice.
    if (cds_->IsEmpty() || cds_->FieldByName(QStringLiteral("CODPROJ")).AsInteger() <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum projeto selecionado."));
        BtFiltrar->setFocus();
        return;
    }
    accept();
}

// Validates the field being left before the base class handles the key. This is the only path that
// lets an empty client code open the client search.
bool TFPesqProjeto::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool ok = true;
    if (foco == edtCodCliente)
        ok = ValidaCliente(true);
    else if (foco == edtCodVendedor || foco == cbVendedor)
        ok = ValidaVendedor();
    else if (foco == edtDataIni)
        ok = ValidaDataIni();
    else if (foco == edtDataFim)
        ok = ValidaDataFim();
    else if (PEnterPressionaBotao(foco, Tecla))
        return true;
    if (!ok) {
        // The key is consumed, so the base class does not act on it after a failed validation.
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// With the salesperson list open, Esc only closes it and drops the salesperson; otherwise it
// rejects the dialog and Executa returns 0.
bool TFPesqProjeto::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (cbVendedor->view() && cbVendedor->view()->isVisible()) {
        cbVendedor->hidePopup();
        edtCodVendedor->clear();
        edtCodVendedor->setFocus();
        return true;
    }
    reject();
    return true;
}
