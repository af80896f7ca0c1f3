/*
 * Builds the dialog where one seller's commissions by goal are edited and ties it to its engine,
 * TCadComMeta. The constructor registers the controls by name in controles_ and then creates the
 * engine, which drives the screen through the IVisaoCadComMeta methods. Clicks, text changes,
 * focus moves and keys go to the engine inside protegido, which turns an exception into a message.
 * FormKeyDown also stores UltimaTecla, which the focus handler passes on, so a key has to be
 * recorded before the focus move it causes. Entry form and search grid are two pages of the same
 * window.
 */
#include "registers/partners/screens/cad_com_meta.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "registers/partners/screens/cad_meta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The commission refuses the key "-".
class TNumEditCadComMeta : public TNumEdit {
public:
    using TNumEdit::TNumEdit;

protected:
    void keyPressEvent(QKeyEvent* Evento) override
    {
        if (Evento->text() == u"-"_s) {
            Evento->accept();
            return;
        }
        TNumEdit::keyPressEvent(Evento);
    }
};

// Shared by the commission and search grids: no cell editing, one whole row selected at a time, no
// rows at first. The titles set the number of columns, so four titles give four columns.
QTableWidget* gradeCadComMeta(QWidget* Dono, const QString& Nome, const QStringList& Colunas)
{
    auto* g = new QTableWidget(0, static_cast<int>(Colunas.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    return g;
}

}  // namespace

// The order matters: controls are created and registered first, the engine is built on the
// finished view, and the signals are connected last, when there is an engine to receive them. A
// null Conexao is replaced by ConexaoPrincipal().
TFCadComMeta::TFCadComMeta(QWidget* Dono, TCustomConnection* Conexao)
    : TFrmBasico(Dono),
      TVisaoPorControles<IVisaoCadComMeta>(controles_, *this),
      conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    setObjectName(u"FCadComMeta"_s);
    setWindowTitle(u"Cadastro de Comissão por Meta"_s);
    // The caller frees the dialog, so closing it must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto* raiz = new QVBoxLayout(this);
    auto* vendedor = new QLabel(this);
    vendedor->setObjectName(u"lblNomeVend"_s);
    controles_.Registrar(vendedor);
    raiz->addWidget(vendedor);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(u"pgcComMeta"_s);
    raiz->addWidget(paginas_);
    auto* cadastro = new QWidget(paginas_);
    cadastro->setObjectName(u"tsCadastro"_s);
    paginas_->addTab(cadastro, u"Cadastro"_s);
    auto* pagPesquisa = new QWidget(paginas_);
    pagPesquisa->setObjectName(u"tsPesquisa"_s);
    paginas_->addTab(pagPesquisa, u"Pesquisa"_s);
    // The tab bar is hidden because the engine turns the pages. MostrarPesquisa and
    // PesquisaVisivel rely on the order of insertion: 0 for entry, 1 for search.
    paginas_->tabBar()->hide();

    auto* corpo = new QVBoxLayout(cadastro);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(new QLabel(u"Validade"_s, cadastro));
    auto* mes = new QLineEdit(cadastro);
    mes->setObjectName(u"MesValidade"_s);
    // Two digits, a slash and four digits, with a space as the blank character. The slash belongs
    // to the text, so an untouched field reads "/" and not an empty string.
    mes->setInputMask(u"99/9999; "_s);
    mes->setFixedWidth(80);
    controles_.Registrar(mes);
    linha1->addWidget(mes);
    auto* padrao = new QCheckBox(u"Comissão Padrão"_s, cadastro);
    padrao->setObjectName(u"chbComisPadrao"_s);
    padrao->setChecked(true);
    controles_.Registrar(padrao);
    linha1->addWidget(padrao);
    linha1->addStretch(1);
    corpo->addLayout(linha1);

    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(new QLabel(u"Meta"_s, cadastro));
    auto* meta = new QLineEdit(cadastro);
    meta->setObjectName(u"edtMeta"_s);
    meta->setMaxLength(9);
    meta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), meta));
    meta->setFixedWidth(70);
    controles_.Registrar(meta);
    linha2->addWidget(meta);
    metas_ = new QComboBox(cadastro);
    metas_->setObjectName(u"MostraMeta"_s);
    metas_->setFixedWidth(130);
    controles_.Registrar(metas_);
    linha2->addWidget(metas_);
    auto* incluiMeta = new QPushButton(u"Incluir Meta"_s, cadastro);
    incluiMeta->setObjectName(u"BtIncluiMeta"_s);
    controles_.Registrar(incluiMeta);
    linha2->addWidget(incluiMeta);
    linha2->addWidget(new QLabel(u"Comissão"_s, cadastro));
    auto* comissao = new TNumEditCadComMeta(cadastro);
    comissao->setObjectName(u"Comissao"_s);
    comissao->SetDecimals(2);
    comissao->setMaxLength(6);
    comissao->setFixedWidth(70);
    controles_.Registrar(comissao);
    linha2->addWidget(comissao);
    auto* incComis = new QPushButton(u"+"_s, cadastro);
    incComis->setObjectName(u"btIncComis"_s);
    incComis->setFixedWidth(30);
    controles_.Registrar(incComis);
    linha2->addWidget(incComis);
    linha2->addStretch(1);
    corpo->addLayout(linha2);

    comissoes_ = gradeCadComMeta(cadastro, u"dbgComissao"_s, {u"Meta"_s, u"Comissão"_s});
    comissoes_->setMinimumHeight(200);
    controles_.Registrar(comissoes_);
    corpo->addWidget(comissoes_);

    auto* botoes = new QGridLayout;
    const QList<QPair<QString, QString>> lista = {
        {u"BtInc"_s, u"F2 - Incluir"_s},    {u"BtAlt"_s, u"F3 - Alterar"_s},    {u"BtExc"_s, u"F4 - Excluir"_s},
        {u"BtCons"_s, u"F5 - Consultar"_s}, {u"BtPesq"_s, u"F8 - Pesquisar"_s}, {u"BtOk"_s, u"F9 - OK"_s},
        {u"BtCancel"_s, u"Cancelar"_s},     {u"BtSair"_s, u"Sair"_s},
    };
    // Four buttons to a row: i / 4 is the row and i % 4 the column, so BtPesq, with i = 4, opens
    // the second row and BtSair, with i = 7, ends it.
    int i = 0;
    for (const auto& [nome, legenda] : lista) {
        auto* botao = new QPushButton(legenda, cadastro);
        botao->setObjectName(nome);
        controles_.Registrar(botao);
        botoes->addWidget(botao, i / 4, i % 4);
        ++i;
    }
    corpo->addLayout(botoes);

    auto* corpoPesquisa = new QVBoxLayout(pagPesquisa);
    pesquisa_ = gradeCadComMeta(pagPesquisa, u"dbgMetaVend"_s,
                                {u"CODIGOCOMISSAO"_s, u"CODVENDEDOR"_s, u"DATAVALIDADE"_s, u"PADRAO"_s});
    controles_.Registrar(pesquisa_);
    corpoPesquisa->addWidget(pesquisa_);

    status_ = new QLabel(this);
    status_->setObjectName(u"StatusBar"_s);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setMinimumHeight(20);
    raiz->addWidget(status_);

    motor_ = std::make_unique<TCadComMeta>(*this, conexao_);
    TCadComMeta& m = *motor_;
    const QList<QPair<QString, void (TCadComMeta::*)()>> cliques = {
        {u"BtInc"_s, &TCadComMeta::BtIncClick},
        {u"BtAlt"_s, &TCadComMeta::BtAltClick},
        {u"BtExc"_s, &TCadComMeta::BtExcClick},
        {u"BtCons"_s, &TCadComMeta::BtConsClick},
        {u"BtPesq"_s, &TCadComMeta::BtPesqClick},
        {u"BtOk"_s, &TCadComMeta::BtOkClick},
        {u"BtCancel"_s, &TCadComMeta::BtCancelClick},
        {u"BtSair"_s, &TCadComMeta::BtSairClick},
        {u"BtIncluiMeta"_s, &TCadComMeta::BtIncluiMetaClick},
        {u"btIncComis"_s, &TCadComMeta::btIncComisClick},
    };
    for (const auto& [nome, acao] : cliques) {
        auto* botao = static_cast<QPushButton*>(controles_.Controle(nome));
        // acao is copied because the loop variable ends with each pass; m refers to the object
        // held by motor_, so motor_ must not be replaced while these connections exist.
        connect(botao, &QPushButton::clicked, this, [this, &m, acao] { protegido([&m, acao] { (m.*acao)(); }); });
    }
    // setChecked does not emit clicked, so ticking the box in code does not run the handler.
    // textChanged below does fire when code changes the text, so an engine method that writes
    // those fields is re-entered before it returns.
    connect(padrao, &QCheckBox::clicked, this, [this, &m] { protegido([&m] { m.chbComisPadraoClick(); }); });
    connect(mes, &QLineEdit::textChanged, this, [this, &m] { protegido([&m] { m.MesValidadeChange(); }); });
    connect(meta, &QLineEdit::textChanged, this, [this, &m] { protegido([&m] { m.edtMetaChange(); }); });
    // activated reports a choice made by the user, even of the item already shown, and stays
    // silent when DefinirMetas or DefinirChaveMeta changes the index.
    connect(metas_, qOverload<int>(&QComboBox::activated), this,
            [this, &m] { protegido([&m] { m.MostraMetaClick(); }); });
    connect(pesquisa_, &QTableWidget::cellDoubleClicked, this,
            [this, &m] { protegido([&m] { m.dbgMetaVendEscolha(); }); });
    // A field's check runs as the focus leaves it (with Enter, the engine
    // tells by the last key).
    connect(qApp, &QApplication::focusChanged, this, [this, &m, mes, meta](QWidget* Antes, QWidget* Agora) {
        if (Antes == Agora)
            return;
        if (Antes == mes)
            protegido([this, &m] { m.MesValidadeExit(UltimaTecla); });
        else if (Antes == meta)
            protegido([&m] { m.edtMetaExit(); });
        // Tested apart from the exits, since one move can be both: going from meta to metas_ runs
        // edtMetaExit and then MostraMetaEnter.
        if (Agora == metas_)
            protegido([this, &m] { m.MostraMetaEnter(UltimaTecla); });
    });
    resize(620, 440);
    setFixedSize(size());
}

TFCadComMeta::~TFCadComMeta() = default;

// The engine is started with the seller before the dialog appears. If that raises, protegido shows
// the error and the dialog still opens.
void TFCadComMeta::Executa(const TRecordVendedor& Vendedor)
{
    protegido([&] { motor_->Executa(Vendedor); });
    TFuncoesTela::CentralizarForm(this);
    dialogoModal::executar(*this);
}

bool TFCadComMeta::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    if (tecla == VK_ESCAPE && !ListaAberta()) {
        protegido([this] { motor_->TeclaEsc(); });
        return true;
    }
    if (focusWidget() == pesquisa_ && tecla == VK_RETURN) {
        protegido([this] { motor_->dbgMetaVendEscolha(); });
        return true;
    }
    if (focusWidget() == comissoes_) {
        if (Evento->key() == Qt::Key_Delete) {
            protegido([this] { motor_->dbgComissaoExcluir(); });
            return true;
        }
        // With three rows, Enter on row 0 goes to row 1, while on row 2 the test 3 < 3 fails and
        // the focus leaves. An empty grid has current row -1, so 0 < 0 fails too.
        if (tecla == VK_RETURN) {
            // Down the list; past its last row on to the next control.
            if (comissoes_->currentRow() + 1 < comissoes_->rowCount())
                comissoes_->setCurrentCell(comissoes_->currentRow() + 1, 1);
            else
                FocaProximo(true);
            return true;
        }
    }
    // Stays false if TeclaFuncao raises, so after the message the key still reaches the base form.
    bool usada = false;
    protegido([&] { usada = motor_->TeclaFuncao(tecla); });
    if (usada)
        return true;
    return TFrmBasico::FormKeyDown(Evento);
}

void TFCadComMeta::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // skipping them registers one opening once.
    if (!Evento->spontaneous())
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// An exception must not travel through Qt's event loop, so engine calls are run here. Types
// derived from std::exception are caught, and after the message the caller carries on as if the
// action had returned.
void TFCadComMeta::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- IVisaoCadComMeta

double TFCadComMeta::Numero(const QString& Controle) const
{
    return static_cast<const TNumEdit*>(controles_.Controle(Controle))->Value();
}

void TFCadComMeta::DefinirNumero(const QString& Controle, double Valor)
{
    if (auto* edit = qobject_cast<TNumEdit*>(controles_.Controle(Controle)))
        edit->SetValue(Valor);
}

QString TFCadComMeta::Status() const
{
    return status_->text();
}

void TFCadComMeta::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

// Each item shows the value and carries the code as its data, which ChaveMeta reads back. Adding
// to an empty combo selects the first item, so the index returns to -1 to leave no goal chosen.
void TFCadComMeta::DefinirMetas(const QList<QPair<QString, QString>>& Metas)
{
    const QSignalBlocker bloqueio(metas_);
    metas_->clear();
    for (const auto& [codigo, valor] : Metas)
        metas_->addItem(valor, codigo);
    metas_->setCurrentIndex(-1);
}

QString TFCadComMeta::ChaveMeta() const
{
    return metas_->currentIndex() < 0 ? QString() : metas_->currentData().toString();
}

void TFCadComMeta::DefinirChaveMeta(const QString& CodMeta)
{
    const QSignalBlocker bloqueio(metas_);
    // findData returns -1 for a code that is not in the list, so an unknown code clears the
    // selection just as an empty one does.
    metas_->setCurrentIndex(CodMeta.isEmpty() ? -1 : metas_->findData(CodMeta));
}

void TFCadComMeta::AbrirListaMetas()
{
    metas_->showPopup();
}

void TFCadComMeta::DefinirComissoes(const QList<QStringList>& Linhas)
{
    // Dropping the rows also drops the current cell, so no position of the previous list survives.
    // An empty list leaves the current row at -1.
    comissoes_->setRowCount(0);
    controles_.DefinirGrade(u"dbgComissao"_s, Linhas);
    if (!Linhas.isEmpty())
        comissoes_->setCurrentCell(0, 1);
}

// Gives -1 when the grid has no current row.
int TFCadComMeta::LinhaComissao() const
{
    return comissoes_->currentRow();
}

void TFCadComMeta::DefinirPesquisa(const QList<QStringList>& Linhas)
{
    pesquisa_->setRowCount(0);
    controles_.DefinirGrade(u"dbgMetaVend"_s, Linhas);
    if (!Linhas.isEmpty())
        pesquisa_->setCurrentCell(0, 0);
}

int TFCadComMeta::LinhaPesquisa() const
{
    return pesquisa_->currentRow();
}

void TFCadComMeta::MostrarPesquisa(bool Sim)
{
    paginas_->setCurrentIndex(Sim ? 1 : 0);
}

bool TFCadComMeta::PesquisaVisivel() const
{
    return paginas_->currentIndex() == 1;
}

// The inner block destroys the goals dialog before this window is activated again. It can live on
// the stack because its constructor turns WA_DeleteOnClose off.
void TFCadComMeta::AbrirCadastroMetas()
{
    {
        TFCadMeta cadastro(this, conexao_);
        cadastro.Executa();
    }
    activateWindow();
}

void TFCadComMeta::Fechar()
{
    TFrmBasico::Fechar();
}
