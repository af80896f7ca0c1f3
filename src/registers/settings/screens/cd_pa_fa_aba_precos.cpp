// The parameters of the tabs "Preço de Custo" and "Sugestão de  Venda",
// below each tab's formula and its variables.
#include "core/screens/radio_group.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The operation-type lists are short: a few rows show, the rest scroll.
constexpr int kAbaPrecosAlturaLista = 96;

// Used by both tabs, so their operation lists have the same height and minimum width. The items
// are not filled here.
QListWidget* abaPrecosListaOperacoes(TMontagemCdPaFa& M, const QString& Nome)
{
    auto* lista = M.ListaMarcavel(Nome);
    lista->setFixedHeight(kAbaPrecosAlturaLista);
    lista->setMinimumWidth(300);
    return lista;
}

}  // namespace

// Appends its row to the end of Area, so anything meant to stand above it must already be there.
// The switches and the default operation go on the left, the operation types on the right.
void TFCdPaFa::montarAbaPrecoCusto(QVBoxLayout* Area)
{
    TMontagemCdPaFa& m = *montagem_;
    auto* linha = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(3);

    auto* atualiza = m.Caixa(u"AtualizarPC"_s);
    esquerda->addWidget(atualiza);
    auto* retorna = m.Grupo(u"RetCustoAntNF"_s, {u"Nunca"_s, u"Sempre"_s, u"Pede confirmação"_s}, 3);
    esquerda->addWidget(retorna);
    auto* manter = m.Caixa(u"ChkDevolucaoManterPrecoCustoMedio"_s);
    // Replaces the caption to place the line break by hand, as a check box does not wrap its text.
    manter->setText(u"Na devolução de venda, entrada de produtos ou entrada via doc. próprio,\n"
                    u"manter o preço de custo e preço médio anterior."_s);
    esquerda->addWidget(manter);
    for (QWidget* w : std::initializer_list<QWidget*>{atualiza, retorna, manter})
        m.LigarMudanca(w);

    // Shown only while the formula uses the ICMS variables.
    auto* operacao = new QGroupBox(TMontagemCdPaFa::Legenda(u"edtOperacaoPadrao"_s));
    auto* linhaOperacao = new QHBoxLayout(operacao);
    // The code and its list get their own handlers, LigarCodigo and LigarLista, and so stay out of
    // the LigarMudanca loop above.
    auto* codigo = m.Campo(u"edtOperacaoPadrao"_s, 3, 46);
    m.LigarCodigo(codigo);
    auto* lista = m.Lista(u"cmbOperacaoPadrao"_s);
    m.LigarLista(lista);
    linhaOperacao->addWidget(codigo);
    linhaOperacao->addWidget(lista, 1);
    TMontagemCdPaFa::Seguir(operacao, codigo, false);
    esquerda->addWidget(operacao);
    esquerda->addStretch(1);

    auto* direita = new QVBoxLayout;
    direita->setSpacing(2);
    auto* operacoes = abaPrecosListaOperacoes(m, u"LBGravaCusto"_s);
    direita->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(u"LBGravaCusto"_s), operacoes));
    direita->addWidget(operacoes);
    direita->addStretch(1);

    // Only the left column stretches; the operation list keeps its own width when the window
    // grows.
    linha->addLayout(esquerda, 1);
    linha->addLayout(direita);
    Area->addLayout(linha);
}

// Built like the cost tab, with the switches on the left and the operation types on the right, and
// appended to Area in the same way. It sets only the starting state: the profit switch and the
// markup button begin disabled, and nothing in this method enables them.
void TFCdPaFa::montarAbaSugestaoVenda(QVBoxLayout* Area)
{
    TMontagemCdPaFa& m = *montagem_;
    auto* linha = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(3);

    // The position of each text is its index: 0 for never, 1 for always, 2 for asking. Reordering
    // the texts would change what an index means.
    auto* atualiza =
        m.Opcoes(u"AtualizarPV"_s, {u"Nunca é atualizado"_s, u"Sempre é atualizado"_s, u"Pede confirmação"_s});
    esquerda->addLayout(m.Linha(u"AtualizarPV"_s, atualiza));
    auto* apenasLucro = m.Caixa(u"cbApenasLucro"_s);
    // Off until the sale price is updated at all.
    apenasLucro->setEnabled(false);
    esquerda->addWidget(apenasLucro);

    auto* linhaMarkup = new QHBoxLayout;
    auto* markup = m.Caixa(u"chkCalcPcoMarkup"_s);
    auto* formulaMarkup = m.Botao(u"btnFormulaMarkup"_s, u"?"_s, 26);
    // Without focus the button is skipped by Tab, and a click on it leaves the focus in the
    // control being edited.
    formulaMarkup->setFocusPolicy(Qt::NoFocus);
    formulaMarkup->setEnabled(false);
    linhaMarkup->addWidget(markup);
    linhaMarkup->addWidget(formulaMarkup);
    linhaMarkup->addStretch(1);
    esquerda->addLayout(linhaMarkup);
    auto* lucro = m.Caixa(u"chkCalculaLucroAlterarSugestao"_s);
    // The tip shows the formula and calculates nothing. A suggestion of 150 on a cost of 120 reads
    // as 150 * 100 / 120 - 100, a profit of 25 percent.
    lucro->setToolTip(u"LUCRO(%) = ((SUGESTÃO * 100) / CUSTO) - 100"_s);
    esquerda->addWidget(lucro);
    auto* referencia = m.Grupo(u"rgpMostraReferencia"_s,
                               {u"Nenhum"_s, u"Referência do produto"_s, u"Referência do fabricante"_s}, 3);
    esquerda->addWidget(referencia);
    esquerda->addStretch(1);
    // The markup button is not in this list because it changes no parameter; its click is
    // connected separately below.
    for (QWidget* w : std::initializer_list<QWidget*>{atualiza, apenasLucro, markup, lucro, referencia})
        m.LigarMudanca(w);
    connect(formulaMarkup, &QPushButton::clicked, this,
            [this] { protegido([this] { formulas_->Formulas().btnFormulaMarkupClick(); }); });

    auto* grupo = new QGroupBox(TMontagemCdPaFa::Legenda(u"lbGravaVenda"_s));
    auto* colunaGrupo = new QVBoxLayout(grupo);
    colunaGrupo->addWidget(abaPrecosListaOperacoes(m, u"lbGravaVenda"_s));

    linha->addLayout(esquerda, 1);
    // Aligned to the top so that the box keeps its own height instead of stretching to that of the
    // left column.
    linha->addWidget(grupo, 0, Qt::AlignTop);
    Area->addLayout(linha);
}
