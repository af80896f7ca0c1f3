#include "registers/partners/screens/painel_pesquisa_fornecedores.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

TPainelPesquisaFornecedores::TPainelPesquisaFornecedores(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(u"PainelPesquisaFornecedores"_s);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->setSpacing(0);

    auto* faixa = new QWidget(this);
    faixa->setObjectName(u"FaixaPesquisaFornecedor"_s);
    faixa->setFixedHeight(26);
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(2, 1, 0, 1);
    LbNomeFornec = new QLabel(u"Nome Fornec"_s, faixa);
    LbNomeFornec->setObjectName(u"LbNomeFornec"_s);
    cbTipoPesq = new QComboBox(faixa);
    cbTipoPesq->setObjectName(u"cbTipoPesq"_s);
    cbTipoPesq->addItems({u"Nome Fornec."_s, u"Nome Fantasia"_s});
    chkContendo = new QCheckBox(u"Contendo"_s, faixa);
    chkContendo->setObjectName(u"chkContendo"_s);
    EdtPesquisa = new QLineEdit(faixa);
    EdtPesquisa->setObjectName(u"EdtPesquisa"_s);
    EdtPesquisa->setMaxLength(49);
    BtLocalizar = new QPushButton(u"Localizar"_s, faixa);
    BtLocalizar->setObjectName(u"BtLocalizar"_s);
    linha->addWidget(LbNomeFornec);
    linha->addWidget(cbTipoPesq);
    linha->addWidget(chkContendo);
    linha->addWidget(EdtPesquisa, 1);
    linha->addWidget(BtLocalizar);
    geral->addWidget(faixa);

    GridFornecedor = new TGradePesquisa(this);
    GridFornecedor->setObjectName(u"GridFornecedor"_s);
    GridFornecedor->installEventFilter(this);
    geral->addWidget(GridFornecedor, 1);

    // The search text is typed in upper case.
    connect(EdtPesquisa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = EdtPesquisa->cursorPosition();
        EdtPesquisa->setText(Texto.toUpper());
        EdtPesquisa->setCursorPosition(cursor);
    });

    PopPesquisa = new QMenu(this);
    PopPesquisa->setObjectName(u"PopPesquisa"_s);
    QAction* configurar = PopPesquisa->addAction(u"Configurar Pesquisa"_s);
    configurar->setObjectName(u"Pesquisa"_s);
    GridFornecedor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridFornecedor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ponto) { PopPesquisa->popup(GridFornecedor->viewport()->mapToGlobal(Ponto)); });

    connect(BtLocalizar, &QPushButton::clicked, this, [this] {
        protegido([this] { pesquisa_->BtLocalizarClick(); });
    });
    connect(configurar, &QAction::triggered, this, [this] { protegido([this] { pesquisa_->PesquisaClick(); }); });
    connect(GridFornecedor, &QAbstractItemView::doubleClicked, this,
            [this] { protegido([this] { pesquisa_->GridFornecedorDblClick(); }); });
    // The next page is read as the list reaches its end.
    connect(GridFornecedor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int Valor) {
        if (Valor == GridFornecedor->verticalScrollBar()->maximum())
            protegido([this] { pesquisa_->CarregarMais(); });
    });
    MostrarPesquisa(false);
}

TPainelPesquisaFornecedores::~TPainelPesquisaFornecedores() = default;

void TPainelPesquisaFornecedores::Ligar(TPesquisaFornecedores* Pesquisa)
{
    pesquisa_ = Pesquisa;
}

void TPainelPesquisaFornecedores::protegido(const std::function<void()>& Acao)
{
    if (!pesquisa_)
        return;
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TPainelPesquisaFornecedores::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridFornecedor && Evento->type() == QEvent::KeyPress && pesquisa_) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        const int codigo = tecla == Qt::Key_Return || tecla == Qt::Key_Enter ? 13 : tecla == Qt::Key_Delete ? 46 : 0;
        if (codigo != 0) {
            protegido([this, codigo] { pesquisa_->GridFornecedorKeyDown(codigo); });
            return true;
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}

void TPainelPesquisaFornecedores::MostrarPesquisa(bool Sim)
{
    setVisible(Sim);
}

bool TPainelPesquisaFornecedores::PesquisaVisivel() const
{
    return !isHidden();
}

int TPainelPesquisaFornecedores::TipoPesquisa() const
{
    return cbTipoPesq->currentIndex();
}

void TPainelPesquisaFornecedores::DefinirTipoPesquisa(int Indice)
{
    cbTipoPesq->setCurrentIndex(Indice);
}

bool TPainelPesquisaFornecedores::Contendo() const
{
    return chkContendo->isChecked();
}

QString TPainelPesquisaFornecedores::TextoPesquisa() const
{
    return EdtPesquisa->text();
}

void TPainelPesquisaFornecedores::DefinirTextoPesquisa(const QString& Texto)
{
    EdtPesquisa->setText(Texto);
}

void TPainelPesquisaFornecedores::FocarPesquisa()
{
    EdtPesquisa->setFocus();
}

void TPainelPesquisaFornecedores::FocarGrade()
{
    GridFornecedor->setFocus();
}

void TPainelPesquisaFornecedores::MostrarResultado(const QList<TColunaPesquisa>& Colunas, TClientDataSet* Dados,
                                                   int Decimais)
{
    QList<TColunaGrade> colunas;
    for (const TColunaPesquisa& c : Colunas)
        colunas.append({c.Campo, c.Titulo, c.Visivel});
    GridFornecedor->DefinirColunas(colunas);
    GridFornecedor->DefinirDataSet(Dados);
    if (Dados && Decimais >= 1)
        PDecimaisColunasGrid(GridFornecedor, Decimais);
}
