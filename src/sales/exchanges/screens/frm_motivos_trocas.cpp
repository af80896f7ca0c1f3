#include "sales/exchanges/screens/frm_motivos_trocas.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

TFrmMotivosTrocas* motivosTelaAberta = nullptr;

constexpr int motivosAlturaSemGrade = 150;
constexpr int motivosAlturaComGrade = 420;

}  // namespace

TFrmMotivosTrocas::TFrmMotivosTrocas(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoMotivosTrocas>(controles_, *this)
{
    motivosTelaAberta = this;
    setObjectName(QString::fromLatin1(TMotorMotivosTrocas::kNomeForm));
    setWindowTitle(QString::fromLatin1(TMotorMotivosTrocas::kTitulo));
    setModal(true);
    montarTela();
    motor_ = std::make_unique<TMotorMotivosTrocas>(*this, TConexao::get()->GetConexao());
    protegido([this] { motor_->FormCreate(); });
}

TFrmMotivosTrocas::~TFrmMotivosTrocas()
{
    if (motivosTelaAberta == this)
        motivosTelaAberta = nullptr;
}

TFrmMotivosTrocas* TFrmMotivosTrocas::Instancia()
{
    return motivosTelaAberta;
}

void TFrmMotivosTrocas::Registrar()
{
    Registro<TTelaMotivosTrocas>::registrar([] {
        if (!motivosTelaAberta)
            motivosTelaAberta = new TFrmMotivosTrocas;
        const QPointer<TFrmMotivosTrocas> tela(motivosTelaAberta);
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogoModal::executar(*tela);
        if (tela) {
            if (motivosTelaAberta == tela)
                motivosTelaAberta = nullptr;
            tela->deleteLater();
        }
    });
}

void TFrmMotivosTrocas::montarTela()
{
    setFixedSize(640, motivosAlturaSemGrade);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);
    geral->setSpacing(4);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Código"_s)
        .campo(u"edtCodigo"_s, 90)
        .rotulo(u"Descrição"_s)
        .campo(u"edtDescricao"_s, 300);
    auto* codigo = static_cast<QLineEdit*>(controles_.Controle(u"edtCodigo"_s));
    codigo->setMaxLength(9);
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), codigo));
    auto* descricao = static_cast<QLineEdit*>(controles_.Controle(u"edtDescricao"_s));
    descricao->setMaxLength(30);
    connect(descricao, &QLineEdit::textEdited, descricao, [descricao](const QString& Texto) {
        const int cursor = descricao->cursorPosition();
        descricao->setText(Texto.toUpper());
        descricao->setCursorPosition(cursor);
    });

    auto* botoes = new QHBoxLayout;
    const QPair<QString, QString> operacoes[] = {
        {u"btnIncluir"_s, u"&Inclusão"_s},   {u"btnAlterar"_s, u"&Alteração"_s}, {u"btnExcluir"_s, u"&Exclusão"_s},
        {u"btnConsultar"_s, u"&Consulta"_s}, {u"btnListar"_s, u"&Lista"_s},      {u"btnPesquisar"_s, u"&Pesquisa"_s},
    };
    const QString dicas[] = {u"Inclusão"_s, u"Alteração"_s, u"Exclusão"_s, u"Consulta"_s, u"Imprimir"_s, u"Pesquisa"_s};
    int i = 0;
    for (const auto& [nome, legenda] : operacoes) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        b->setToolTip(dicas[i++]);
        controles_.Registrar(b);
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, nome] { protegido([this, nome] { motor_->btnIncluirClick(nome); }); });
    }
    geral->addLayout(botoes);
    auto* fim = new QHBoxLayout;
    fim->addStretch();
    const QPair<QString, void (TMotorMotivosTrocas::*)()> outros[] = {
        {u"btnOk"_s, &TMotorMotivosTrocas::btnOkClick},
        {u"btnCancelar"_s, &TMotorMotivosTrocas::btnCancelarClick},
        {u"btnSair"_s, &TMotorMotivosTrocas::btnSairClick},
    };
    const QString legendas[] = {u"&Ok"_s, u"&Cancelar"_s, u"&Sair"_s};
    i = 0;
    for (const auto& [nome, passo] : outros) {
        auto* b = new QPushButton(legendas[i++], this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        controles_.Registrar(b);
        fim->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, passo] { protegido([this, passo] { ((*motor_).*passo)(); }); });
    }
    geral->addLayout(fim);

    grade_ = new QTableWidget(0, 2, this);
    grade_->setObjectName(u"grdMotivos"_s);
    grade_->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setColumnWidth(0, 90);
    grade_->horizontalHeader()->setStretchLastSection(true);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->grdMotivosDblClick(); }); });
    connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { protegido([this, Coluna] { motor_->grdMotivosTitleClick(Coluna); }); });
    auto* voltar = new QPushButton(u"&Voltar"_s, this);
    voltar->setObjectName(u"btnVoltar"_s);
    voltar->setAutoDefault(false);
    controles_.Registrar(voltar);
    auto* linhaVoltar = new QHBoxLayout;
    linhaVoltar->addStretch();
    linhaVoltar->addWidget(voltar);
    geral->addLayout(linhaVoltar);
    connect(voltar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnVoltarClick(); }); });

    status_ = new QLabel(this);
    status_->setObjectName(u"stbStatus"_s);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    geral->addWidget(status_);
}

void TFrmMotivosTrocas::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmMotivosTrocas::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

QString TFrmMotivosTrocas::Status() const
{
    return status_->text();
}

void TFrmMotivosTrocas::MostrarMotivos(const QList<QStringList>& Linhas)
{
    grade_->setRowCount(int(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < 2; ++c)
            grade_->setItem(l, c, new QTableWidgetItem(Linhas[l].value(c)));
    if (!Linhas.isEmpty())
        grade_->setCurrentCell(0, 0);
}

int TFrmMotivosTrocas::LinhaAtual() const
{
    return grade_->currentRow();
}

void TFrmMotivosTrocas::Mostrar(const QString& Controle, bool Sim)
{
    TVisaoPorControles<IVisaoMotivosTrocas>::Mostrar(Controle, Sim);
    // The form grows to show the grid below the fields.
    if (Controle == u"grdMotivos"_s)
        setFixedSize(width(), Sim ? motivosAlturaComGrade : motivosAlturaSemGrade);
}

void TFrmMotivosTrocas::Fechar()
{
    TFrmBasico::Fechar();
}

bool TFrmMotivosTrocas::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    QWidget* foco = focusWidget();
    const bool grade = foco && (foco == grade_ || grade_->isAncestorOf(foco));
    if (grade && Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
        return true;
    TMotorMotivosTrocas::TAcaoTecla acao = TMotorMotivosTrocas::TAcaoTecla::Segue;
    protegido([&] { acao = motor_->FormKeyDown(tecla, grade); });
    if (acao == TMotorMotivosTrocas::TAcaoTecla::Tratada)
        return true;
    if (tecla == VK_RETURN && foco == controles_.Controle(u"edtCodigo"_s)) {
        protegido([this] { motor_->edtCodigoExit(); });
        if (QWidget* f = focusWidget(); !f || !f->isEnabled() || f == controles_.Controle(u"edtCodigo"_s)) {
            if (f && !f->isEnabled())
                FocaProximo(true);
        }
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TFrmMotivosTrocas::keyReleaseEvent(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyUp();
    TFrmBasico::keyReleaseEvent(Evento);
}

void TFrmMotivosTrocas::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    protegido([this] { motor_->FormShow(); });
}
