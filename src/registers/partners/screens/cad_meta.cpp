/*
 * Builds the dialog that registers goals, each with a code and a maximum value, and connects it to
 * its engine, TCadMeta. The constructor registers the controls by name before it creates the
 * engine, which then works them through the IVisaoCadMeta methods. User actions reach the engine
 * through protegido, and field checks run from the application's focus signal with the key last
 * stored by FormKeyDown. A grid, hidden at first, is sized to cover the whole dialog, and a double
 * click or Enter on it makes the choice.
 */
#include "registers/partners/screens/cad_meta.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The maximum value refuses the key "-".
class TNumEditCadMeta : public TNumEdit {
public:
    using TNumEdit::TNumEdit;

protected:
    // Accepting the event ends the key here; left ignored, it would be offered to the parent
    // widget.
    void keyPressEvent(QKeyEvent* Evento) override
    {
        if (Evento->text() == u"-"_s) {
            Evento->accept();
            return;
        }
        TNumEdit::keyPressEvent(Evento);
    }
};

}  // namespace

TFCadMeta::TFCadMeta(QWidget* Dono, TCustomConnection* Conexao)
    : TFrmBasico(Dono), TVisaoPorControles<IVisaoCadMeta>(controles_, *this)
{
    setObjectName(u"FCadMeta"_s);
    setWindowTitle(u"Cadastro de Metas"_s);
    // TFCadComMeta creates this dialog on the stack, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(u"Meta"_s, this), 0, 0);
    auto* codigo = new QLineEdit(this);
    codigo->setObjectName(u"CodMeta"_s);
    codigo->setMaxLength(9);
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), codigo));
    codigo->setFixedWidth(90);
    controles_.Registrar(codigo);
    campos->addWidget(codigo, 0, 1);
    campos->addWidget(new QLabel(u"Valor Máximo"_s, this), 1, 0);
    auto* valor = new TNumEditCadMeta(this);
    valor->setObjectName(u"ValorMaximo"_s);
    valor->SetDecimals(2);
    valor->setMaxLength(15);
    valor->setFixedWidth(130);
    controles_.Registrar(valor);
    campos->addWidget(valor, 1, 1);
    campos->setColumnStretch(2, 1);
    raiz->addLayout(campos);

    auto* botoes = new QGridLayout;
    struct BotaoCadMeta {
        const char16_t* nome;
        const char16_t* legenda;
    };
    const BotaoCadMeta lista[] = {
        {u"BtInc", u"F2 - Incluir"}, {u"BtAlt", u"F3 - Alterar"},   {u"BtExc", u"F4 - Excluir"},
        {u"BtCons", u"F5 - Consultar"}, {u"BtPesq", u"F8 - Pesquisar"}, {u"BtAnt", u"<< Anterior"},
        {u"BtProx", u"Próximo >>"},  {u"BtOk", u"OK"},            {u"BtCancel", u"Cancelar"},
        {u"BtSair", u"Sair"},
    };
    // Five buttons to a row: BtAnt, with i = 5, gives row 1 and column 0, and BtSair, with i = 9,
    // row 1 and column 4.
    int i = 0;
    for (const BotaoCadMeta& b : lista) {
        auto* botao = new QPushButton(QString::fromUtf16(b.legenda), this);
        botao->setObjectName(QString::fromUtf16(b.nome));
        controles_.Registrar(botao);
        botoes->addWidget(botao, i / 5, i % 5);
        ++i;
    }
    raiz->addLayout(botoes);
    status_ = new QLabel(this);
    status_->setObjectName(u"StatusBar"_s);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setMinimumHeight(20);
    raiz->addWidget(status_);

    // The grid is a child of the dialog but in no layout, so it can lie over the other controls;
    // resizeEvent gives it its size.
    grade_ = new QTableWidget(0, 2, this);
    grade_->setObjectName(u"dbgMetas"_s);
    grade_->setHorizontalHeaderLabels({u"Meta"_s, u"Valor Máximo"_s});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->hide();
    controles_.Registrar(grade_);

    // Built once the controls are registered, since it takes *this as its view. A null Conexao is
    // replaced by ConexaoPrincipal().
    motor_ = std::make_unique<TCadMeta>(*this, Conexao ? Conexao : ConexaoPrincipal());
    TCadMeta& m = *motor_;
    const QList<QPair<QString, void (TCadMeta::*)()>> cliques = {
        {u"BtInc"_s, &TCadMeta::BtIncClick},     {u"BtAlt"_s, &TCadMeta::BtAltClick},
        {u"BtExc"_s, &TCadMeta::BtExcClick},     {u"BtCons"_s, &TCadMeta::BtConsClick},
        {u"BtPesq"_s, &TCadMeta::BtPesqClick},   {u"BtAnt"_s, &TCadMeta::BtAntClick},
        {u"BtProx"_s, &TCadMeta::BtProxClick},   {u"BtOk"_s, &TCadMeta::BtOkClick},
        {u"BtCancel"_s, &TCadMeta::BtCancelClick}, {u"BtSair"_s, &TCadMeta::BtSairClick},
    };
    for (const auto& [nome, acao] : cliques) {
        auto* botao = static_cast<QPushButton*>(controles_.Controle(nome));
        connect(botao, &QPushButton::clicked, this, [this, &m, acao] { protegido([&m, acao] { (m.*acao)(); }); });
    }
    // A field's check runs as the focus leaves it (with Enter, the engine
    // tells by the last key).
    connect(qApp, &QApplication::focusChanged, this, [this, &m, codigo, valor](QWidget* Antes, QWidget* Agora) {
        if (Antes == Agora)
            return;
        if (Antes == codigo)
            protegido([this, &m] { m.CodMetaExit(UltimaTecla); });
        else if (Antes == valor)
            protegido([this, &m] { m.ValorMaximoExit(UltimaTecla); });
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this, &m] { protegido([&m] { m.GradeEscolha(); }); });
    resize(560, 190);
    setFixedSize(size());
}

TFCadMeta::~TFCadMeta() = default;

// The engine starts before the window is shown; if it raises, the message appears and the dialog
// opens all the same.
void TFCadMeta::Executa()
{
    protegido([this] { motor_->Executa(); });
    TFuncoesTela::CentralizarForm(this);
    dialogoModal::executar(*this);
}

bool TFCadMeta::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Stored before the branches, because the actions below may move the focus and the exit checks
    // read it.
    UltimaTecla = tecla;
    if (tecla == VK_ESCAPE) {
        protegido([this] { motor_->TeclaEsc(); });
        return true;
    }
    if (tecla == VK_RETURN && focusWidget() == grade_) {
        protegido([this] { motor_->GradeEscolha(); });
        return true;
    }
    bool usada = false;
    protegido([&] { usada = motor_->TeclaFuncao(tecla); });
    if (usada)
        return true;
    return TFrmBasico::FormKeyDown(Evento);
}

void TFCadMeta::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (!Evento->spontaneous())
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFCadMeta::resizeEvent(QResizeEvent* Evento)
{
    TFrmBasico::resizeEvent(Evento);
    // grade_ has to exist by the first resize event, so the constructor creates it before it calls
    // resize().
    grade_->setGeometry(rect());
}

// Stops engine exceptions from crossing Qt's event loop and shows them as messages. What the
// action had left to do is skipped, and what it had done is not undone.
void TFCadMeta::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- IVisaoCadMeta

double TFCadMeta::Numero(const QString& Controle) const
{
    // Meant for "ValorMaximo", the one TNumEdit here. The cast does not check, and "CodMeta" is a
    // plain QLineEdit.
    return static_cast<const TNumEdit*>(controles_.Controle(Controle))->Value();
}

void TFCadMeta::DefinirNumero(const QString& Controle, double Valor)
{
    if (auto* edit = qobject_cast<TNumEdit*>(controles_.Controle(Controle)))
        edit->SetValue(Valor);
}

QString TFCadMeta::Status() const
{
    return status_->text();
}

void TFCadMeta::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

void TFCadMeta::DefinirGrade(const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(u"dbgMetas"_s, Linhas);
}

int TFCadMeta::LinhaGrade() const
{
    // Gives -1 while no row is current.
    return grade_->currentRow();
}

void TFCadMeta::DefinirLinhaGrade(int Linha)
{
    grade_->setCurrentCell(Linha, 0);
}

void TFCadMeta::Fechar()
{
    // Qualified so that it reaches the form's method; a plain Fechar() would call this override
    // again without end.
    TFrmBasico::Fechar();
}
