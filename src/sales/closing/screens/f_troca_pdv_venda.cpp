#include "sales/closing/screens/f_troca_pdv_venda.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "sales/closing/dialogo_troca_pdv_venda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

TFTrocaPdvVenda* trocaTelaAberta = nullptr;

// The closing's exchange slot: the one screen made and shown modally.
class TDialogoTrocaTela : public IDialogoTrocaPdvVenda {
public:
    void Executar(TMotorLancamento& Lancamento, IFechamentoTroca* Fechamento) override
    {
        if (!trocaTelaAberta)
            trocaTelaAberta = new TFTrocaPdvVenda(Lancamento, Fechamento);
        // Freed once shown and closed: the next opening makes a new one.
        const QPointer<TFTrocaPdvVenda> tela(trocaTelaAberta);
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogoModal::executar(*tela);
        if (tela) {
            if (trocaTelaAberta == tela)
                trocaTelaAberta = nullptr;
            tela->deleteLater();
        }
    }
};

}  // namespace

TFTrocaPdvVenda::TFTrocaPdvVenda(TMotorLancamento& Lancamento, IFechamentoTroca* Fechamento, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoTrocaPdvVenda>(controles_, *this)
{
    trocaTelaAberta = this;
    setObjectName(u"FTrocaPdvVenda"_s);
    setWindowTitle(u"Formulário de Troca"_s);
    setModal(true);
    montarTela();
    motor_ = std::make_unique<TMotorTrocaPdvVenda>(*this, Lancamento, Fechamento);
    protegido([this] { motor_->FormCreate(); });
}

TFTrocaPdvVenda::~TFTrocaPdvVenda()
{
    if (trocaTelaAberta == this)
        trocaTelaAberta = nullptr;
}

TFTrocaPdvVenda* TFTrocaPdvVenda::Instancia()
{
    return trocaTelaAberta;
}

void TFTrocaPdvVenda::Registrar()
{
    static TDialogoTrocaTela dialogo;
    Registro<IDialogoTrocaPdvVenda>::registrar(&dialogo);
}

void TFTrocaPdvVenda::montarTela()
{
    setFixedSize(747, 357);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    geral->setSpacing(4);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Pedido:"_s)
        .campo(u"CodPedido"_s, 80)
        .rotulo(u"Data do Pedido"_s)
        .campo(u"DataPedido"_s, 90);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Cliente:"_s)
        .campo(u"CodCliente"_s, 80)
        .campo(u"MostraCliente"_s, 300);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor:"_s)
        .campo(u"CodVendedor"_s, 80)
        .campo(u"MostraVendedor"_s, 300);
    auto* codPedido = static_cast<QLineEdit*>(controles_.Controle(u"CodPedido"_s));
    codPedido->setMaxLength(8);
    auto* dataPedido = static_cast<QLineEdit*>(controles_.Controle(u"DataPedido"_s));
    dataPedido->setInputMask(u"99/99/9999;_"_s);
    for (const QString& c : {u"CodCliente"_s, u"MostraCliente"_s, u"CodVendedor"_s, u"MostraVendedor"_s})
        controles_.Habilitar(c, false);

    geral->addWidget(new QLabel(u"Itens a serem trocados"_s, this));
    grade_ = new QTableWidget(1, TMotorTrocaPdvVenda::kColunas, this);
    grade_->setObjectName(u"StringTroca"_s);
    grade_->verticalHeader()->hide();
    grade_->verticalHeader()->setDefaultSectionSize(18);
    const int larguras[] = {44, 276, 127, 56, 64, 130};
    for (int c = 0; c < TMotorTrocaPdvVenda::kColunas; ++c)
        grade_->setColumnWidth(c, larguras[c]);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);

    lista_ = new QListWidget(this);
    lista_->setObjectName(u"ListaGrade"_s);
    lista_->setSortingEnabled(true);
    lista_->setFixedWidth(130);
    lista_->hide();
    controles_.Registrar(lista_);

    auto* painel = new QFrame(this);
    painel->setObjectName(u"PanelSenha"_s);
    painel->setFrameShape(QFrame::Panel);
    auto* ps = new QHBoxLayout(painel);
    ps->addWidget(new QLabel(u"Senha:"_s, painel));
    auto* senhaEdit = new QLineEdit(painel);
    senhaEdit->setObjectName(u"Senha"_s);
    senhaEdit->setEchoMode(QLineEdit::Password);
    ps->addWidget(senhaEdit);
    controles_.Registrar(senhaEdit);
    controles_.Registrar(painel);
    painel->move(250, 150);
    painel->resize(220, 40);
    painel->hide();
    connect(senhaEdit, &QLineEdit::textEdited, senhaEdit, [senhaEdit](const QString& Texto) {
        const int cursor = senhaEdit->cursorPosition();
        senhaEdit->setText(Texto.toUpper());
        senhaEdit->setCursorPosition(cursor);
    });

    auto* valores = new QHBoxLayout;
    for (const auto& [nome, legenda] : {QPair<QString, QString>{u"VlrPedido"_s, u"Vlr Pedido"_s},
                                        {u"VlrTroca"_s, u"Vlr. Troca"_s},
                                        {u"VlrLiquido"_s, u"Vlr. Líquido"_s}}) {
        valores->addWidget(new QLabel(legenda, this));
        auto* n = new TNumEdit(this);
        n->setObjectName(nome);
        n->SetDecimals(2);
        n->setFixedWidth(100);
        n->setEnabled(false);
        controles_.Registrar(n);
        valores->addWidget(n);
    }
    valores->addStretch();
    for (const auto& [nome, legenda] : {QPair<QString, QString>{u"BtOk"_s, u"&Ok"_s},
                                        {u"BtLimpa"_s, u"&Limpar"_s},
                                        {u"BtSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        controles_.Registrar(b);
        valores->addWidget(b);
    }
    geral->addLayout(valores);

    setTabOrder(codPedido, dataPedido);
    setTabOrder(dataPedido, grade_);
    setTabOrder(grade_, controles_.Controle(u"BtOk"_s));
    setTabOrder(controles_.Controle(u"BtOk"_s), controles_.Controle(u"BtLimpa"_s));
    setTabOrder(controles_.Controle(u"BtLimpa"_s), controles_.Controle(u"BtSair"_s));

    const auto botao = [this](const QString& Nome, void (TMotorTrocaPdvVenda::*Passo)()) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"BtOk"_s, &TMotorTrocaPdvVenda::BtOkClick);
    botao(u"BtLimpa"_s, &TMotorTrocaPdvVenda::BtLimpaClick);
    botao(u"BtSair"_s, &TMotorTrocaPdvVenda::BtSairClick);

    connect(grade_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!preenchendo_)
            motor_->DefinirCelula(Item->column(), Item->row() + 1, Item->text());
    });
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (!preenchendo_ && Linha >= 0 && Coluna >= 0)
            motor_->Posicionar(Coluna, Linha + 1);
    });
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
        const QString entrada = Item->text();
        protegido([this, entrada] { motor_->ListaGradeEscolhe(entrada); });
    });
    connect(qApp, &QApplication::focusChanged, this, &TFTrocaPdvVenda::focoMudou);
}

void TFTrocaPdvVenda::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TFTrocaPdvVenda::gradeAtiva() const
{
    QWidget* f = focusWidget();
    return f && (f == grade_ || grade_->isAncestorOf(f));
}

void TFTrocaPdvVenda::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || Antes == Depois)
        return;
    if (Depois == lista_)
        lista_->setFixedWidth(200);
    if (Antes == lista_) {
        lista_->setFixedWidth(129);
        lista_->hide();
    }
    if (Antes == controles_.Controle(u"CodPedido"_s))
        protegido([this] { motor_->CodPedidoExit(); });
    else if (Antes == controles_.Controle(u"Senha"_s) && controles_.Visivel(u"PanelSenha"_s))
        protegido([this] { motor_->SenhaExit(); });
}

bool TFTrocaPdvVenda::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    if (focusWidget() == lista_ && tecla == VK_RETURN) {
        motor_->FormKeyDown(tecla, false);
        if (QListWidgetItem* i = lista_->currentItem()) {
            const QString entrada = i->text();
            protegido([this, entrada] { motor_->ListaGradeEscolhe(entrada); });
        }
        return true;
    }
    const bool grade = gradeAtiva();
    TMotorTrocaPdvVenda::TAcaoTecla acao = TMotorTrocaPdvVenda::TAcaoTecla::Segue;
    protegido([&] { acao = motor_->FormKeyDown(tecla, grade); });
    if (acao == TMotorTrocaPdvVenda::TAcaoTecla::Proximo) {
        FocaProximo(true);
        return true;
    }
    if (acao == TMotorTrocaPdvVenda::TAcaoTecla::Tratada)
        return true;
    if (!grade)
        return TFrmBasico::FormKeyDown(Evento);
    if (tecla == VK_RETURN) {
        // The cell's text reaches the engine first, then its step.
        QTimer::singleShot(0, this, [this] {
            if (motor_)
                protegido([this] { motor_->StringTrocaKeyDown(13); });
        });
        return false;
    }
    if (Evento->key() == Qt::Key_Delete && focusWidget() == grade_) {
        protegido([this] { motor_->StringTrocaKeyDown(46); });
        return true;
    }
    const QString texto = Evento->text();
    if (!texto.isEmpty() && texto[0].isPrint() && !motor_->StringTrocaKeyPress(texto[0]))
        return true;
    return false;
}

void TFTrocaPdvVenda::keyReleaseEvent(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyUp();
    TFrmBasico::keyReleaseEvent(Evento);
}

void TFTrocaPdvVenda::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    protegido([this] { motor_->FormShow(); });
    if (QWidget* c = controles_.Controle(u"CodPedido"_s); c->isEnabled())
        c->setFocus();
    else
        grade_->setFocus();
}

void TFTrocaPdvVenda::closeEvent(QCloseEvent* Evento)
{
    protegido([this] { motor_->FormClose(); });
    if (trocaTelaAberta == this)
        trocaTelaAberta = nullptr;
    TFrmBasico::closeEvent(Evento);
}

void TFTrocaPdvVenda::Fechar()
{
    TFrmBasico::Fechar();
}

// --- IVisaoTrocaPdvVenda

void TFTrocaPdvVenda::MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha)
{
    preenchendo_ = true;
    PMostraLinhasGrade(grade_, Linhas, TMotorTrocaPdvVenda::kColunas, Coluna, Linha, [](QTableWidgetItem& Item, int C) {
        if (C == 3 || C == 4)
            Item.setTextAlignment(Qt::AlignRight | Qt::AlignTop);
    });
    preenchendo_ = false;
}

void TFTrocaPdvVenda::MostrarListaGrade(const QStringList& Itens, int Selecionado, int Topo)
{
    lista_->clear();
    lista_->addItems(Itens);
    if (lista_->count() > 0)
        lista_->setCurrentRow(qBound(0, Selecionado, lista_->count() - 1));
    lista_->move(grade_->x() + grade_->columnViewportPosition(2), grade_->y() + Topo);
    lista_->resize(lista_->width(), 120);
    lista_->show();
    lista_->raise();
    lista_->setFocus();
}
