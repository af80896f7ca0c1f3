#include "printing/screens/ftab_oc.h"

#include "core/screens/num_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kQtdeItens = QStringLiteral("QTDEITENS");
const QString kLinhasEntreOC = QStringLiteral("LINHASENTREOC");
const QString kNumeroVias = QStringLiteral("NUMEROVIAS");
const QString kPularPaginaOC = QStringLiteral("PULAR PAGINA");
const QString kAvancaItens = QStringLiteral("AVANCA ITENS");
const QString kOcEmpresa = QStringLiteral("OC EMPRESA");
const QString kAgrupar = QStringLiteral("AGRUPAR");

const QString kAjuda = QStringLiteral("Ajuda - F1");
const QString kFecharAjuda = QStringLiteral("Fechar ajuda - ESC");

// What the purchase-order printer knows beyond the columns of its data sets.
const char* const kTextoAjuda =
    "Colunas de totais do conjunto de itens da OC (use-as em CAMPO, com esse conjunto em TABELA):\n"
    "  SUBTOTALDESC      Soma do desconto do item\n"
    "  SUBTOTALITEM      Total do item sem desconto\n"
    "  SUBTOTALIPI       Total do item sem desconto mais o IPI\n"
    "  SUBTOTALENT       Total do item já lançado em notas de entrada\n"
    "  SUBTOTAL          Total do item com desconto\n"
    "\n"
    "Campos de memória de totais:\n"
    "  QTDE ITENS        Quantidade de itens da OC\n"
    "  TOTAL QTDE        Soma das quantidades\n"
    "  TOTAL OC          Total da OC\n"
    "  TOTAL ITENS       Valor dos itens sem desconto\n"
    "  TOTAL ITENS IPI   Valor dos itens sem desconto mais o IPI\n"
    "  TOTAL IPI         Total do IPI\n"
    "  TOTAL DESC ITENS  Descontos dos itens\n"
    "  TOTAL DESC        Descontos dos itens mais o desconto da OC\n"
    "  TOTAL GERAL       Valor dos itens com os seus descontos\n"
    "  TOTALPESOITEM     Quantidade do item vezes o peso do item\n"
    "  TOTALPESOOC       Soma dos pesos\n"
    "  TOTAL FINAL       TOTAL OC + VLRFRETE + ACRESCIMO - TOTALDESC + TOTALIPI\n"
    "  TOTAL ICMS        Total do ICMS\n"
    "  ICMS FRETE        Imposto sobre o valor do frete\n"
    "\n"
    "Observação:\n"
    "  OBSERVACAO LN     Linha N da observação da OC (ex.: OBSERVACAO L1, OBSERVACAO L2)\n"
    "\n"
    "Plano de pagamento:\n"
    "  VENCIMENTON       Vencimento do documento N (ex.: VENCIMENTO1)\n"
    "  VLRPARCELAN       Valor do documento N (ex.: VLRPARCELA1)\n"
    "\n"
    "Outros:\n"
    "  DATA MOVIMENTO    Data do movimento do sistema\n"
    "  HORA MOVIMENTO    Hora do movimento do sistema\n"
    "  DESC LOCALIZACAO  Localização do produto\n"
    "  DESCRICOES        As três descrições do produto\n"
    "  QTD CONFERENCIA   Quantidade, em branco para a conferência cega\n"
    "  VALORIPI          Valor do IPI do produto\n";

}  // namespace

TFTabOc::TFTabOc(TCustomConnection* Banco, QWidget* Pai)
    : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, TPerfilEditorTabulacao::OrdemCompra()), Pai)
{
    setObjectName(QStringLiteral("FTabOcs"));
    auto* grupo = new QGroupBox(AreaConfiguracoes);
    grupo->setObjectName(QStringLiteral("GbConfiguracoes"));
    auto* g = new QGridLayout(grupo);
    EdQtdeItens = CriaNumero(grupo, QStringLiteral("EdQtdeItens"), 3);
    EdLinhasEntreOC = CriaNumero(grupo, QStringLiteral("EdLinhasEntreOC"), 3);
    EdNumeroVias = CriaNumero(grupo, QStringLiteral("EdNumeroVias"), 3);
    LbLinhasEntreOC = new QLabel(QStringLiteral("Linhas entre OC......................."), grupo);
    LbLinhasEntreOC->setObjectName(QStringLiteral("LbLinhasEntreOC"));
    g->addWidget(new QLabel(QStringLiteral("Quantidade de Itens.................."), grupo), 0, 0);
    g->addWidget(EdQtdeItens, 0, 1);
    g->addWidget(LbLinhasEntreOC, 1, 0);
    g->addWidget(EdLinhasEntreOC, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nº de Vias (0 solicita na impressão)."), grupo), 2, 0);
    g->addWidget(EdNumeroVias, 2, 1);
    CkPularPagina = CriaCaixa(grupo, QStringLiteral("CkPularPagina"), QStringLiteral("Avançar Página ao Terminar uma OC."));
    CkAvancaItens = CriaCaixa(grupo, QStringLiteral("CkAvancaItens"), QStringLiteral("Avanço de Linhas nos Itens"));
    CkOcEmpresa = CriaCaixa(grupo, QStringLiteral("CkOcEmpresa"), QStringLiteral("Uma OC para cada empresa de destino"));
    g->addWidget(CkPularPagina, 3, 0, 1, 2);
    g->addWidget(CkAvancaItens, 4, 0, 1, 2);
    g->addWidget(CkOcEmpresa, 5, 0, 1, 2);
    auto* ordem = new QGroupBox(QStringLiteral("Ordenar por ..."), grupo);
    ordem->setObjectName(QStringLiteral("RgAgrupar"));
    auto* colunas = new QGridLayout(ordem);
    RgAgrupar = new QButtonGroup(ordem);
    const QStringList opcoes{QStringLiteral("Produto"),    QStringLiteral("Empresa"),     QStringLiteral("Não Ordenar"),
                             QStringLiteral("Digitação"), QStringLiteral("Localização"), QStringLiteral("Desc. Produto")};
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes[i], ordem);
        r->setObjectName(QStringLiteral("RgAgrupar%1").arg(i));
        RgAgrupar->addButton(r, i);
        colunas->addWidget(r, i / 2, i % 2);
    }
    RgAgrupar->button(0)->setChecked(true);
    g->addWidget(ordem, 6, 0, 1, 2);
    LayoutConfiguracoes->addWidget(grupo);

    btAjuda = new QPushButton(kAjuda, TabCad);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    btAjuda->setAutoDefault(false);
    btAjuda->setEnabled(false);
    LayoutBotoesCadastro->addWidget(btAjuda);
    MemoAjuda = new QPlainTextEdit(QString::fromUtf8(kTextoAjuda), TabCad);
    MemoAjuda->setObjectName(QStringLiteral("MemoAjuda"));
    MemoAjuda->setReadOnly(true);
    MemoAjuda->hide();
    TabCad->layout()->addWidget(MemoAjuda);

    connect(CkPularPagina, &QCheckBox::clicked, this, [this] { PularPaginaClick(); });
    connect(CkAvancaItens, &QCheckBox::clicked, this, [this] { PularPaginaClick(); });
    connect(btAjuda, &QPushButton::clicked, this, [this] { btAjudaClick(); });
    FormCreate();
}

void TFTabOc::btAjudaClick()
{
    if (MemoAjuda->isHidden()) {
        MemoAjuda->show();
        MemoAjuda->setFocus();
        btAjuda->setText(kFecharAjuda);
    } else {
        MemoAjuda->hide();
        btAjuda->setText(kAjuda);
        Nome->setFocus();
    }
}

void TFTabOc::PularPaginaClick()
{
    const bool pula = CkPularPagina->isChecked();
    if (pula)
        EdLinhasEntreOC->SetValue(0);
    EdLinhasEntreOC->setEnabled(!pula);
    LbLinhasEntreOC->setEnabled(!pula);
}

bool TFTabOc::TeclaF1(int& Tecla)
{
    if (PageControl1->currentWidget() == TabCad && btAjuda->isEnabled())
        btAjudaClick();
    Tecla = 0;
    return true;
}

bool TFTabOc::EscAntes()
{
    if (MemoAjuda->isHidden())
        return false;
    btAjudaClick();
    return true;
}

void TFTabOc::PCamposEnabled()
{
    TFrmTabulacao::PCamposEnabled();
    btAjuda->setEnabled(true);
}

void TFTabOc::PCamposNaoEnabled()
{
    TFrmTabulacao::PCamposNaoEnabled();
    btAjuda->setEnabled(false);
    if (!MemoAjuda->isHidden())
        btAjudaClick();
}

// A setting without its row keeps what the entry shows.
void TFTabOc::LeConfiguracoes()
{
    const auto ler = [this](TNumEdit* Entrada, const QString& Nome) {
        if (const auto linha = Editor().LinhaFixa(Nome))
            Entrada->SetValue(linha->GetTamanho());
    };
    ler(EdQtdeItens, kQtdeItens);
    ler(EdLinhasEntreOC, kLinhasEntreOC);
    ler(EdNumeroVias, kNumeroVias);
}

void TFTabOc::LeConfiguracoesLigadas()
{
    CkPularPagina->setChecked(Editor().LigadoFixo(kPularPaginaOC));
    CkAvancaItens->setChecked(Editor().LigadoFixo(kAvancaItens));
    CkOcEmpresa->setChecked(Editor().LigadoFixo(kOcEmpresa));
    int ordem = 0;
    if (const auto linha = Editor().LinhaFixa(kAgrupar))
        ordem = linha->GetTamanho();
    if (QAbstractButton* b = RgAgrupar->button(ordem))
        b->setChecked(true);
    PularPaginaClick();
    PgGrade->setCurrentIndex(0);
}

void TFTabOc::GravaCamposFixos()
{
    Editor().GravarValorFixo(kQtdeItens, Inteiro(EdQtdeItens));
    Editor().GravarValorFixo(kLinhasEntreOC, Inteiro(EdLinhasEntreOC));
    Editor().GravarValorFixo(kNumeroVias, Inteiro(EdNumeroVias));
    Editor().GravarLigadoFixo(kPularPaginaOC, CkPularPagina->isChecked());
    Editor().GravarLigadoFixo(kAvancaItens, CkAvancaItens->isChecked());
    Editor().GravarLigadoFixo(kOcEmpresa, CkOcEmpresa->isChecked());
    Editor().GravarValorFixo(kAgrupar, std::max(0, RgAgrupar->checkedId()));
}
