/*
 * Lets the user choose the colours of invoiced and not invoiced orders. Each colour lives in a
 * read-only sample field, which carries its number as a property and shows it as background.
 * pintar sets both together and Cor reads the number back. Showing the window loads the stored
 * pair through TCoresPedidos; the colour buttons change just the samples, while Gravar and Limpar
 * write to the database through gravar.
 */
#include "refdata/cadastros/screens/config_cor_pedidos.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/screens/cor_vcl.h"
#include "core/screens/dialogo_modal.h"
#include "refdata/cadastros/cores_pedidos.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Name of the dynamic property holding a sample's colour number. pintar and Cor must use the same
// name, or every colour would read back as 0.
const char* const kPropriedadeCor = "Cor";
}  // namespace

// The connection is kept as a plain pointer and not deleted here, so it must outlive any loading
// or saving done by this window.
TFConfigCorPedidos::TFConfigCorPedidos(TSQLConnection* Conexao, QWidget* Pai) : TFrmBasico(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FConfigCorPedidos"));
    setWindowTitle(QStringLiteral("Configuração da Cor dos Pedidos"));
    auto amostra = [this](const char* Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setReadOnly(true);
        // The samples are for display: they take neither typing nor focus, and change through the
        // buttons beside them.
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto botao = [this](const char* Nome, const QString& Texto, const QString& Dica) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        b->setToolTip(Dica);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // click one instead of moving on.
        b->setAutoDefault(false);
        return b;
    };
    edtCorFaturado = amostra("edtCorFaturado");
    edtCorNaoFaturado = amostra("edtCorNaoFaturado");
    btCorFaturado = botao("btCorFaturado", QStringLiteral("..."), QStringLiteral("Pedidos Faturados"));
    btCorNaoFaturado = botao("btCorNaoFaturado", QStringLiteral("..."), QStringLiteral("Pedidos Não Faturados"));
    btGravar = botao("btGravar", QStringLiteral("Gravar"), QStringLiteral("Gravar"));
    btLimpar = botao("btLimpar", QStringLiteral("Limpar"), QStringLiteral("Limpar"));
    btSair = botao("btSair", QStringLiteral("Sair"), QStringLiteral("Sair"));

    auto* cores = new QGridLayout;
    cores->addWidget(new QLabel(QStringLiteral("Pedidos Faturados"), this), 0, 0);
    cores->addWidget(edtCorFaturado, 0, 1);
    cores->addWidget(btCorFaturado, 0, 2);
    cores->addWidget(new QLabel(QStringLiteral("Pedidos Não Faturados"), this), 1, 0);
    cores->addWidget(edtCorNaoFaturado, 1, 1);
    cores->addWidget(btCorNaoFaturado, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btGravar);
    botoes->addWidget(btLimpar);
    botoes->addWidget(btSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cores);
    layout->addLayout(botoes);
    // The chain starts at the button that FormShow focuses and ends at Sair.
    setTabOrder(btCorFaturado, btCorNaoFaturado);
    setTabOrder(btCorNaoFaturado, btGravar);
    setTabOrder(btGravar, btLimpar);
    setTabOrder(btLimpar, btSair);

    // A lambda is used because the click itself does not tell which sample to change.
    connect(btCorFaturado, &QPushButton::clicked, this, [this] { EscolherCor(edtCorFaturado); });
    connect(btCorNaoFaturado, &QPushButton::clicked, this, [this] { EscolherCor(edtCorNaoFaturado); });
    connect(btGravar, &QPushButton::clicked, this, &TFConfigCorPedidos::BtGravarClick);
    connect(btLimpar, &QPushButton::clicked, this, &TFConfigCorPedidos::BtLimparClick);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    // Gives both samples a number before anything is loaded; a sample without the property would
    // yield 0.
    pintar(edtCorFaturado, corVcl::clWindowText);
    pintar(edtCorNaoFaturado, corVcl::clWindowText);
}

TFConfigCorPedidos::~TFConfigCorPedidos() = default;

quint32 TFConfigCorPedidos::Cor(const QLineEdit* Amostra)
{
    return Amostra->property(kPropriedadeCor).toUInt();
}

void TFConfigCorPedidos::pintar(QLineEdit* Amostra, quint32 Cor)
{
    // The number is kept apart from the painted colour, because ParaQColor also takes the window's
    // palette and the result may vary with it. The parameter Cor hides the method of that name
    // here.
    Amostra->setProperty(kPropriedadeCor, Cor);
    QPalette p = Amostra->palette();
    // Base is the role a line edit fills its background with.
    p.setColor(QPalette::Base, corVcl::ParaQColor(Cor, palette()));
    Amostra->setPalette(p);
}

void TFConfigCorPedidos::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Runs at every show event, so the stored colours replace whatever the samples held.
    FormShow();
}

void TFConfigCorPedidos::FormShow()
{
    const TCoresPedidos::TCores cores = TCoresPedidos(conexao_).Le();
    pintar(edtCorFaturado, cores.Faturado);
    pintar(edtCorNaoFaturado, cores.NaoFaturado);
    btCorFaturado->setFocus();
}

void TFConfigCorPedidos::EscolherCor(QLineEdit* Amostra)
{
    try {
        // Opens on the sample's present colour.
        QColorDialog dialogo(corVcl::ParaQColor(Cor(Amostra), palette()), this);
        dialogo.setObjectName(QStringLiteral("ColorDialog"));
        // Closing the dialog without accepting does not keep the former colour: the sample turns
        // to clBtnFace. Either way nothing is stored until Gravar.
        if (dialogoModal::executar(dialogo) == QDialog::Accepted)
            pintar(Amostra, corVcl::DeQColor(dialogo.selectedColor()));
        else
            pintar(Amostra, corVcl::clBtnFace);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao selecionar cor.\r") + MensagemDe(e));
    }
}

bool TFConfigCorPedidos::gravar(const std::function<void(TCoresPedidos&)>& Escrita)
{
    try {
        // Created inside the try, so a failure here is reported in the same way as one in the
        // write itself.
        TCoresPedidos cores(conexao_);
        Escrita(cores);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problema ao gravar a configuração.\rMotivo: ") + MensagemDe(e));
        return false;
    }
}

void TFConfigCorPedidos::BtGravarClick()
{
    const TCoresPedidos::TCores cores{Cor(edtCorFaturado), Cor(edtCorNaoFaturado)};
    // The notice depends on the write having succeeded; gravar tells of a failure itself. Cores is
    // the store being written and cores the pair taken from the samples: the names differ in case
    // alone.
    if (gravar([&](TCoresPedidos& Cores) { Cores.Grava(cores); }))
        TMessageUtil::MostrarInformacao(
            QStringLiteral("A alteração entrará em vigor na próxima vez que abrir o Cadastro de Clientes."));
    accept();
}

void TFConfigCorPedidos::BtLimparClick()
{
    // The same colour the constructor starts with. Unlike a colour choice, clearing reaches the
    // database at once, without Gravar, and the window stays open.
    pintar(edtCorFaturado, corVcl::clWindowText);
    pintar(edtCorNaoFaturado, corVcl::clWindowText);
    gravar([](TCoresPedidos& Cores) { Cores.Limpa(); });
}

bool TFConfigCorPedidos::TeclaAcima(int& Tecla)
{
    // Here Up goes forward, as Tab and Enter do.
    Tecla = 0;
    FocaProximo(true);
    return true;
}
