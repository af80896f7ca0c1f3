/*
 * Builds the settings window's check boxes and buttons in code and moves their state to and from
 * TConfigNfVarPedBO. The first showing loads the stored options into the boxes; the save button
 * reads them back through Opcoes() and hands them over with the enabled state of chkValorLiquido.
 * That box depends on chkAbaterQuantidadeTroca: PHabilitaValorLiquido applies the dependency after
 * a load, and the click handler keeps it while the user edits. carregando_ marks a load in
 * progress and holds back the handlers' explanatory messages.
 */
#include "invoicing/several_orders/engine/screens/config_nf_var_ped_view.h"

#include "access/avisos/screens/html_view.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Recuo is the left indent in pixels: 0 adds the box straight to the layout, another value wraps
// it in a row of its own behind that much spacing. Pai owns the box, so the returned pointer must
// not be deleted by the caller.
QCheckBox* caixaConfigNfVarPed(QWidget* Pai, QVBoxLayout* Layout, const char* Nome, const QString& Texto,
                               int Recuo = 0)
{
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QLatin1String(Nome));
    if (Recuo) {
        auto* linha = new QHBoxLayout;
        linha->addSpacing(Recuo);
        linha->addWidget(c);
        Layout->addLayout(linha);
    } else {
        Layout->addWidget(c);
    }
    return c;
}

QPushButton* botaoConfigNfVarPed(QWidget* Pai, QHBoxLayout* Layout, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter pressed in
    // another control could then trigger it.
    b->setAutoDefault(false);
    Layout->addWidget(b);
    return b;
}

}  // namespace

TfrmConfigNfVarPed::TfrmConfigNfVarPed(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("frmConfigNfVarPed"));
    setWindowTitle(QStringLiteral("Configurações"));
    auto* geral = new QVBoxLayout(this);
    auto* fundo = new QFrame(this);
    fundo->setObjectName(QStringLiteral("pnlFundo"));
    fundo->setFrameShape(QFrame::StyledPanel);
    auto* caixas = new QVBoxLayout(fundo);
    chkPermiteImpF12 =
        caixaConfigNfVarPed(fundo, caixas, "chkPermiteImpF12", QStringLiteral("Incluir PDV´s encerrados com F12 "));
    chkPermitePDVSemBxEstoque = caixaConfigNfVarPed(fundo, caixas, "chkPermitePDVSemBxEstoque",
                                                    QStringLiteral("Inclui pedidos que não baixaram estoque"));
    chkImpDuplicata = caixaConfigNfVarPed(fundo, caixas, "chkImpDuplicata",
                                          QStringLiteral("Impressão de duplicata ao faturar nota fiscal"));
    chkUmaDuplicata = caixaConfigNfVarPed(fundo, caixas, "chkUmaDuplicata",
                                          QStringLiteral("Imprimir apenas uma duplicata na nota fiscal"));
    chkAlteraPrazo = caixaConfigNfVarPed(fundo, caixas, "chkAlteraPrazo", QStringLiteral("Alterar prazo"));
    chkAbaterQuantidadeTroca = caixaConfigNfVarPed(fundo, caixas, "chkAbaterQuantidadeTroca",
                                                   QStringLiteral("Abater a quantidade de trocas dos itens"));
    // The indent of 20 shows this box as a sub-option of the one above, on which its availability
    // depends.
    chkValorLiquido = caixaConfigNfVarPed(
        fundo, caixas, "chkValorLiquido",
        QStringLiteral("Considerar valor líquido dos itens com desconto e/ou acréscimo"), 20);
    chkAgruparItens = caixaConfigNfVarPed(fundo, caixas, "chkAgruparItens", QStringLiteral("Agrupar itens"));
    chkExibirItensPedido = caixaConfigNfVarPed(fundo, caixas, "chkExibirItensPedido",
                                               QStringLiteral("Exibir itens do pedido após encerramento"));
    geral->addWidget(fundo);

    auto* botoes = new QFrame(this);
    botoes->setObjectName(QStringLiteral("pnlBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    btnInfAgruparItens = botaoConfigNfVarPed(botoes, lb, "btnInfAgruparItens", QStringLiteral("?"));
    // The stretch takes the spare width, which keeps the help button at the left and the other two
    // at the right.
    lb->addStretch(1);
    btnSalvar = botaoConfigNfVarPed(botoes, lb, "btnSalvar", QStringLiteral("Gravar"));
    btnSair = botaoConfigNfVarPed(botoes, lb, "btnSair", QStringLiteral("Sair"));
    geral->addWidget(botoes);

    // Qt emits clicked for the user's action but not for setChecked, so filling the boxes from the
    // stored options does not run these handlers.
    connect(chkAbaterQuantidadeTroca, &QCheckBox::clicked, this, [this] { chkAbaterQuantidadeTrocaClick(); });
    connect(chkValorLiquido, &QCheckBox::clicked, this, [this] { chkValorLiquidoClick(); });
    connect(btnInfAgruparItens, &QPushButton::clicked, this, [] { btnInfAgruparItensClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfrmConfigNfVarPed::~TfrmConfigNfVarPed() = default;

// A window gets a show event again whenever it is hidden and shown. The flag limits the
// registration and the load to the first one, so a later showing does not overwrite edits still in
// the boxes.
void TfrmConfigNfVarPed::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    PCarregaConfiguracoes();
}

void TfrmConfigNfVarPed::PCarregaConfiguracoes()
{
    carregando_ = true;
    try {
        const TConfiguracoesNfVarPed c = TConfigNfVarPedBO::Carrega();
        chkPermiteImpF12->setChecked(c.PermiteImpF12);
        chkPermitePDVSemBxEstoque->setChecked(c.PermitePDVSemBxEstoque);
        chkImpDuplicata->setChecked(c.ImpDuplicata);
        chkUmaDuplicata->setChecked(c.UmaDuplicata);
        chkAlteraPrazo->setChecked(c.AlteraPrazo);
        chkAbaterQuantidadeTroca->setChecked(c.AbaterQuantidadeTroca);
        chkValorLiquido->setChecked(c.ValorLiquido);
        chkAgruparItens->setChecked(c.AgruparItens);
        chkExibirItensPedido->setChecked(c.ExibirItensPedido);
        // Has to follow the setChecked calls, since it reads the box just loaded and no click
        // handler ran to set the enabled state.
        PHabilitaValorLiquido();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    carregando_ = false;
}

void TfrmConfigNfVarPed::PHabilitaValorLiquido()
{
    chkValorLiquido->setEnabled(chkAbaterQuantidadeTroca->isChecked());
}

// Reads the check marks as they stand, saved or not; a disabled box still reports its mark.
TConfiguracoesNfVarPed TfrmConfigNfVarPed::Opcoes() const
{
    TConfiguracoesNfVarPed c;
    c.PermiteImpF12 = chkPermiteImpF12->isChecked();
    c.PermitePDVSemBxEstoque = chkPermitePDVSemBxEstoque->isChecked();
    c.ImpDuplicata = chkImpDuplicata->isChecked();
    c.UmaDuplicata = chkUmaDuplicata->isChecked();
    c.AlteraPrazo = chkAlteraPrazo->isChecked();
    c.AbaterQuantidadeTroca = chkAbaterQuantidadeTroca->isChecked();
    c.ValorLiquido = chkValorLiquido->isChecked();
    c.AgruparItens = chkAgruparItens->isChecked();
    c.ExibirItensPedido = chkExibirItensPedido->isChecked();
    return c;
}

// Opcoes() carries check marks alone, so whether the net-value box was available at all goes as a
// separate argument.
bool TfrmConfigNfVarPed::FGravaConfiguracoes()
{
    return TConfigNfVarPedBO::FGravaConfiguracoes(Opcoes(), chkValorLiquido->isEnabled());
}

// Unchecking also clears the dependent box: with both checked, a click on this one leaves
// chkValorLiquido unchecked and disabled. The explanation is shown on checking, not on unchecking.
void TfrmConfigNfVarPed::chkAbaterQuantidadeTrocaClick()
{
    chkValorLiquido->setEnabled(false);
    if (chkAbaterQuantidadeTroca->isChecked()) {
        chkValorLiquido->setEnabled(true);
        if (!carregando_)
            TMessageUtil::MostrarInformacao(TConfigNfVarPedBO::TextoAbaterQuantidadeTroca());
    } else {
        chkValorLiquido->setChecked(false);
    }
}

void TfrmConfigNfVarPed::chkValorLiquidoClick()
{
    if (chkValorLiquido->isChecked() && !carregando_)
        TMessageUtil::MostrarInformacao(TConfigNfVarPedBO::TextoValorLiquido());
}

void TfrmConfigNfVarPed::btnInfAgruparItensClick()
{
    TfHTMLView::PMostraRecurso(QStringLiteral("AGRUPARITENS"), false, false);
}
