// The tabs "Cliente", "Notas Fiscais" and "Integração B2B" of the billing
// parameters, and the note under the formulas of "Preço de Custo Sem Imp.
// Recuperáveis".
#include "core/screens/radio_group.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The u prefix of the first piece and the _s suffix of the last apply to the whole joined literal,
// so the pieces form one QString. A space closes each of the first two pieces, since nothing is
// put between them when they are joined.
const QString kAbaNotasNotaSemImposto =
    u"As fórmulas configuradas acima serão utilizadas apenas para geração de valores nos registros do inventário "
    "do arquivo fiscal SPED Fiscal e no relatório de posição de estoque através da marcação de uma opção "
    "disponibilizada \"Pço de custo s/ imposto recuperável\"."_s;

// A horizontal bevel of the page.
QFrame* abaNotasBevel(const QString& Nome)
{
    // Created without a parent: the layout it is added to hands it to the page. The object name is
    // what findChild or a style sheet can find it by.
    auto* f = new QFrame;
    f->setObjectName(Nome);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

// Builds the page from controls that the builder in montagem_ makes by name, so montagem_ must
// exist before this runs. The page is returned without a parent, and whoever receives it must
// place it in the tab control or own it. Each switch reports through clicked, which Qt emits for a
// user's click but not for setChecked.
QWidget* TFCdPaFa::montarAbaCliente()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);

    TRadioGroup* gera = m.Grupo(u"GeraNFClienteAv"_s, {u"Sim"_s, u"Não"_s});
    // Each button is connected by itself. Picking "Não" while "Sim" is set emits one clicked, so
    // mudou runs once; toggled would have fired twice, for the button going off and the one coming
    // on. The engine call goes through protegido because an exception must not escape from a slot
    // into Qt's event loop.
    for (int i = 0; i < gera->Count(); ++i)
        connect(gera->Botao(i), &QRadioButton::clicked, this,
                [this] { protegido([this] { mudou(u"GeraNFClienteAv"_s); }); });
    auto* linhaGera = new QHBoxLayout;
    linhaGera->addWidget(gera);
    linhaGera->addStretch(1);
    coluna->addLayout(linhaGera);

    auto* avulso = new QGroupBox(TMontagemCdPaFa::Legenda(u"ClienteAv"_s));
    auto* linhaAvulso = new QHBoxLayout(avulso);
    linhaAvulso->addWidget(m.Campo(u"ClienteAv"_s, 8, 80));
    linhaAvulso->addStretch(1);
    auto* validade = new QGroupBox(TMontagemCdPaFa::Legenda(u"ValidadeCadastro"_s));
    auto* linhaValidade = new QHBoxLayout(validade);
    QLineEdit* dias = m.Campo(u"ValidadeCadastro"_s, 0, 60);
    linhaValidade->addWidget(dias);
    linhaValidade->addWidget(TMontagemCdPaFa::Rotulo(u"Dias"_s, dias));
    linhaValidade->addStretch(1);
    // The two group boxes have no parent yet. They receive the page as parent when this row is
    // added to coluna, which is already installed on the page.
    auto* linhaGrupos = new QHBoxLayout;
    linhaGrupos->addWidget(avulso);
    linhaGrupos->addWidget(validade);
    linhaGrupos->addStretch(1);
    coluna->addLayout(linhaGrupos);

    QCheckBox* ficha = m.Caixa(u"ExibeFichaCadastralCliente"_s);
    connect(ficha, &QCheckBox::clicked, this,
            [this] { protegido([this] { mudou(u"ExibeFichaCadastralCliente"_s); }); });
    coluna->addWidget(ficha);
    coluna->addStretch(1);
    return pagina;
}

// Lays the page out as two columns of equal width with a full-width block below them. The local
// helpers create or take a control, connect it and add it to the layout given, so the order of the
// calls below is the order on the screen.
QWidget* TFCdPaFa::montarAbaNotasFiscais()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    auto* geral = new QVBoxLayout(pagina);
    geral->setContentsMargins(6, 6, 6, 6);
    geral->setSpacing(4);
    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(12);
    geral->addLayout(colunas);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    esquerda->setSpacing(2);
    direita->setSpacing(2);
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    // Destino is a QBoxLayout, so the same helper serves the group boxes' columns and the page's
    // own layout.
    const auto caixa = [&](QBoxLayout* Destino, const QString& Nome) {
        QCheckBox* c = m.Caixa(Nome);
        // Nome is copied into both lambdas. It is a reference parameter here, and the click comes
        // long after this method has returned.
        connect(c, &QCheckBox::clicked, this, [this, Nome] { protegido([this, Nome] { mudou(Nome); }); });
        Destino->addWidget(c);
        return c;
    };
    // Takes a group already made, connects its buttons and adds it to the layout. A group passed
    // here must therefore not be added again by the caller; it is returned so that the call can be
    // wrapped in another one.
    const auto grupo = [&](QBoxLayout* Destino, TRadioGroup* G, const QString& Nome) {
        for (int i = 0; i < G->Count(); ++i)
            connect(G->Botao(i), &QRadioButton::clicked, this,
                    [this, Nome] { protegido([this, Nome] { mudou(Nome); }); });
        Destino->addWidget(G);
        return G;
    };
    // A decimals field: the digits 1 to 4 only, checked however it is left.
    const auto decimais = [&](QBoxLayout* Destino, const QString& Nome) {
        QLineEdit* campo = m.Campo(Nome, 1, 30);
        TMontagemCdPaFa::FiltrarTeclas(campo);
        Destino->addLayout(m.Linha(Nome, campo));
    };
    // A volume-label file with its "..." button.
    const auto arquivo = [&](QGridLayout* Grade, int Linha, const QString& Campo, const QString& Botao,
                             void (TRegrasCamposFaturamento::*Acao)()) {
        QLineEdit* campo = m.Campo(Campo, 100);
        QPushButton* b = m.Botao(Botao, u"..."_s, 25);
        TMontagemCdPaFa::Seguir(b, campo);
        // Acao, the engine method this button runs, is copied as a pointer to member. The engine
        // itself is looked up through this at the click, so the tab can be built before regras_ is
        // set.
        connect(b, &QPushButton::clicked, this, [this, Acao] {
            protegido([this, Acao] {
                // With no rules engine the click does nothing. In the call below, the parentheses
                // around the .* expression are required, because a plain call binds tighter than
                // .* does.
                if (regras_)
                    ((*regras_).*Acao)();
            });
        });
        Grade->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(Campo), campo), Linha, 0);
        Grade->addWidget(campo, Linha, 1);
        Grade->addWidget(b, Linha, 2);
    };

    // --- Left: decimals, weight, totals and the supplier.
    auto* grupoDecimais = new QGroupBox(u"Decimais na Ent. de NF e Entradas/Saídas"_s);
    auto* colunaDecimais = new QVBoxLayout(grupoDecimais);
    colunaDecimais->setSpacing(2);
    decimais(colunaDecimais, u"DecimaisQtdeEnt"_s);
    decimais(colunaDecimais, u"DecimaisVlrEnt"_s);
    esquerda->addWidget(grupoDecimais);
    decimais(esquerda, u"DecimaisPrecoDigNf"_s);
    decimais(esquerda, u"DECIMAISQTDEDIGNF"_s);
    auto* linhaGrupos = new QHBoxLayout;
    grupo(linhaGrupos, m.Grupo(u"PesoPorNota"_s, {u"Automático"_s, u"Manual"_s}), u"PesoPorNota"_s);
    grupo(linhaGrupos, m.Grupo(u"TipoTotalPedidos"_s, {u"Pessimista"_s, u"Otimista"_s}), u"TipoTotalPedidos"_s);
    esquerda->addLayout(linhaGrupos);
    // Index 2 is "Não", counting from 0 as Botao does: 0 "Sim", 1 "Pedir confirmação", 2 "Não". It
    // is the choice shown until another one is set.
    TMontagemCdPaFa::EmLinha(grupo(esquerda,
                          m.Grupo(u"GravaPrincipalFornecEntProd"_s, {u"Sim"_s, u"Pedir confirmação"_s, u"Não"_s}),
                          u"GravaPrincipalFornecEntProd"_s))
        ->SetItemIndex(2);
    // Both columns end in a stretch, so their groups stay at the top and the shorter column leaves
    // its free space at the bottom.
    esquerda->addStretch(1);

    // --- Right: the volume labels and the issue of several orders.
    auto* etiquetas = new QGroupBox(u"Imprime etiquetas de volume"_s);
    auto* colunaEtiquetas = new QVBoxLayout(etiquetas);
    colunaEtiquetas->setSpacing(2);
    caixa(colunaEtiquetas, u"CBEtiquetaVolume"_s);
    colunaEtiquetas->addWidget(new QLabel(u"Caminho rave etiquetas"_s));
    auto* gradeArquivos = new QGridLayout;
    // Each row pairs a path field with the engine method its button runs: row 0 runs BtVendaClick,
    // row 1 BtDevTransClick. A new row needs its own row number, or it would overlap an existing
    // one.
    arquivo(gradeArquivos, 0, u"EVenda"_s, u"BtVenda"_s, &TRegrasCamposFaturamento::BtVendaClick);
    arquivo(gradeArquivos, 1, u"EDevTrans"_s, u"BtDevTrans"_s, &TRegrasCamposFaturamento::BtDevTransClick);
    // The spare width goes to the path fields in column 1; the captions and the buttons keep their
    // own width.
    gradeArquivos->setColumnStretch(1, 1);
    colunaEtiquetas->addLayout(gradeArquivos);
    direita->addWidget(etiquetas);
    auto* pedidos = new QGroupBox(u" Emissão de vários pedidos "_s);
    auto* colunaPedidos = new QVBoxLayout(pedidos);
    colunaPedidos->setSpacing(2);
    caixa(colunaPedidos, u"ChkGeraCxaTodasNFVarPed"_s);
    caixa(colunaPedidos, u"ChkGerarCtaCxaPgtoVista"_s);
    direita->addWidget(pedidos);
    direita->addStretch(1);

    // --- Below: invoice entry and issue; the Federal District's default of
    // "Alterar informações dos itens" with its label and bevels.
    auto* digitacao = new QGroupBox(u"Digitação/emissão de NF e Emissão de vários pedidos "_s);
    auto* colunaDigitacao = new QVBoxLayout(digitacao);
    colunaDigitacao->setSpacing(2);
    caixa(colunaDigitacao, u"cbxDtRetroativa"_s);
    caixa(colunaDigitacao, u"Considera3descricoesProd"_s);
    // The group has an empty title because its caption stands beside it as a separate label. It is
    // created here rather than by Grupo, so Registrar has to enter it under its name.
    auto* padrao = TMontagemCdPaFa::EmLinha(m.Registrar(new TRadioGroup(QString(), {u"Desmarcado"_s, u"Marcado"_s}),
                                               u"rdgDefinirPadraoAltItens"_s));
    QFrame* bevelAcima = abaNotasBevel(u"bvlServPrestado1"_s);
    QFrame* bevelAbaixo = abaNotasBevel(u"bvlServPrestado2"_s);
    QLabel* rotuloPadrao = TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(u"rdgDefinirPadraoAltItens"_s), padrao);
    // Without wrapping, a long caption would set the minimum width of the whole page.
    rotuloPadrao->setWordWrap(true);
    TMontagemCdPaFa::Seguir(bevelAcima, padrao);
    TMontagemCdPaFa::Seguir(bevelAbaixo, padrao);
    colunaDigitacao->addWidget(bevelAcima);
    auto* linhaPadrao = new QHBoxLayout;
    linhaPadrao->addWidget(rotuloPadrao, 1);
    // This call both connects the group and adds it to the row. It comes after the label, which
    // puts the group at the right, while the label's stretch of 1 takes the remaining width.
    grupo(linhaPadrao, padrao, u"rdgDefinirPadraoAltItens"_s);
    colunaDigitacao->addLayout(linhaPadrao);
    colunaDigitacao->addWidget(bevelAbaixo);
    geral->addWidget(digitacao);
    caixa(geral, u"chkExibirVlrImpostosDanfe"_s);
    geral->addStretch(1);
    return pagina;
}

// A page with a single switch, connected like the others: a click reaches mudou with the control's
// name, inside protegido.
QWidget* TFCdPaFa::montarAbaIntegracaoB2B()
{
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    QCheckBox* b2b = montagem_->Caixa(u"cbUtilizaB2B"_s);
    connect(b2b, &QCheckBox::clicked, this, [this] { protegido([this] { mudou(u"cbUtilizaB2B"_s); }); });
    coluna->addWidget(b2b);
    coluna->addStretch(1);
    return pagina;
}

// Creates no page of its own: the note is appended to Area, so it appears below whatever the
// caller has already put there. Wrapping lets the long text follow the width of the page.
void TFCdPaFa::montarAbaPrecoSemImposto(QVBoxLayout* Area)
{
    auto* nota = new QLabel(kAbaNotasNotaSemImposto);
    nota->setWordWrap(true);
    Area->addWidget(nota);
}
