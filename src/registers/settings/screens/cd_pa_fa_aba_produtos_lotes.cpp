// The tabs "Cad. Produtos" (the product register's settings, the wholesale
// discount) and "Lotes" of the billing parameters.
#include "core/screens/controles_nomeados.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the four sale-price groups; the position of a text is its index, so the default of 2
// set below depends on this order.
const QStringList kAbaProdutosPrecos{u"Obrigatório"_s, u"Aceitar e avisar se for 0 (zero)"_s,
                                     u"Aceitar sem avisar"_s};

}  // namespace

// Builds the page in two columns of equal width, switches and number fields on the left, prices,
// costs and discounts on the right. It is returned without a parent, for the caller to place.
// Controls are created through montagem_ under their names and mostly tied to LigarMudanca, so
// that user changes are followed the same way throughout.
QWidget* TFCdPaFa::montarAbaCadProdutos()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabCadProdutos"_s);
    auto* raiz = new QVBoxLayout(pagina);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto* cadastro = m.Registrar(new QGroupBox(u"Cadastro de Produtos"_s), u"GBCadProdutos"_s);
    raiz->addWidget(cadastro);
    auto* colunas = new QHBoxLayout(cadastro);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    for (QVBoxLayout* c : {esquerda, direita}) {
        c->setSpacing(3);
        colunas->addLayout(c, 1);
    }

    // --- Switches of the register
    for (const char* nome : {"RepetirRef", "RepetirRefFabric", "CalcTxLucro", "CalcPrecoVenda", "MostraProdMens",
                             "UsaDolar", "AceitaCustoZero", "chkProdFracionado", "ChkImportaCFOP",
                             "ChkExibiFotoProdutoPesquisa"}) {
        auto* caixa = m.Caixa(QString::fromLatin1(nome));
        m.LigarMudanca(caixa);
        esquerda->addWidget(caixa);
    }
    // Two captions take two lines.
    static_cast<QCheckBox*>(controles_.Controle(u"MostraProdMens"_s))
        ->setText(u"Não mostrar código do produto nas\nmensagens tributárias em dados adicionais da NF-e"_s);
    // The cast is unchecked: it relies on the loop above having created a check box under exactly
    // this name. Renaming it there means renaming it here too.
    static_cast<QCheckBox*>(controles_.Controle(u"ChkImportaCFOP"_s))
        ->setText(u"Informar CFOP padrão no cadastro de produtos para\nimportação de PDV para NF"_s);

    auto* decimais = new QGridLayout;
    decimais->setVerticalSpacing(3);
    int linha = 0;
    for (const auto& [nome, tamanho, largura] : {std::tuple{"DecimaisPrecosProduto", 1, 30},
                                                 std::tuple{"Decimaisprecocusto", 1, 30},
                                                 std::tuple{"SegundaMoeda", 10, 100}}) {
        const QString n = QString::fromLatin1(nome);
        // The two numbers of each entry go to Campo as size and width, so the currency field gets
        // 10 and 100 while the decimal-places fields get 1 and 30.
        auto* campo = m.Campo(n, tamanho, largura);
        decimais->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(n), campo), linha, 0);
        decimais->addWidget(campo, linha, 1);
        ++linha;
    }
    decimais->setColumnStretch(2, 1);
    esquerda->addLayout(decimais);
    esquerda->addStretch(1);
    // textChanged also fires when the program fills the field, so the formulas hear of a loaded
    // value as well as a typed one. formulas_ must therefore exist before this field first
    // receives a value.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"Decimaisprecocusto"_s)), &QLineEdit::textChanged, this,
            [this] { protegido([this] { formulas_->Formulas().DecimaisprecocustoChange(); }); });

    // --- Sale prices: how an empty one is taken
    auto* precos = new QGridLayout;
    for (int i = 1; i <= 4; ++i) {
        auto* preco = m.Grupo(u"PrecoProduto%1"_s.arg(i), kAbaProdutosPrecos, 1);
        // Starts at "Aceitar sem avisar". Set before LigarMudanca, so that the default is not
        // taken for a change.
        preco->SetItemIndex(2);
        m.LigarMudanca(preco);
        // Two groups to a row: prices 1 and 2 land in row 0, prices 3 and 4 in row 1. Price 3, for
        // example, gives (3 - 1) / 2 = 1 and (3 - 1) % 2 = 0.
        precos->addWidget(preco, (i - 1) / 2, (i - 1) % 2);
    }
    direita->addLayout(precos);

    // --- Cost and discounts
    auto* calcula = m.Grupo(u"CalcPVMedioCusto"_s, {u"Preço de Custo"_s, u"Preço Médio"_s, u"Preço de Sugestão"_s}, 3);
    auto* integrado = m.Grupo(u"CustoInt"_s, {u"Sim"_s, u"Não"_s}, 2);
    // Index 1 is "Não", the starting choice until something else sets it.
    integrado->SetItemIndex(1);
    auto* descontoGrupo = m.Grupo(u"rgbDescontoMaximoGrupo"_s, {u"Ignorar"_s, u"Bloquear"_s, u"Pedir Senha"_s}, 3);
    auto* atacado =
        m.Grupo(u"rdgDescontoAtacado"_s, {u"Não utiliza"_s, u"Por produto"_s, u"Por filial/produto"_s}, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{calcula, integrado, descontoGrupo, atacado})
        m.LigarMudanca(w);
    direita->addWidget(calcula);
    direita->addWidget(integrado);
    direita->addWidget(descontoGrupo);
    direita->addWidget(atacado);

    // Where the wholesale discount applies; hidden with it.
    auto* utilizar = new QGroupBox(u"Utlizar em"_s);
    auto* gradeUtilizar = new QGridLayout(utilizar);
    int posicao = 0;
    for (const char* nome : {"chkOrcamento", "chkPreVenda", "chkNFe", "chkNFCe"}) {
        auto* caixa = m.Caixa(QString::fromLatin1(nome));
        m.LigarMudanca(caixa);
        // Counting from 0, the position gives row and column: the third box, chkNFe, has position
        // 2 and goes to row 1, column 0.
        gradeUtilizar->addWidget(caixa, posicao / 2, posicao % 2);
        ++posicao;
    }
    TMontagemCdPaFa::Seguir(utilizar, controles_.Controle(u"chkOrcamento"_s), false);
    auto* linhaAtacado = new QHBoxLayout;
    linhaAtacado->addWidget(utilizar);

    // Not offered in this program: the list stays at its first item.
    auto* comissao = new QGroupBox(u" Comissão escalonada "_s);
    auto* linhaComissao = new QHBoxLayout(comissao);
    auto* escalonada = m.Opcoes(u"cmbComissaoEscalonada"_s, {u"Não utiliza"_s, u"Por descontos concedidos"_s});
    // Index 0 is "Não utiliza". This list is not passed to LigarMudanca, so this method connects
    // nothing that would react to another choice.
    escalonada->setCurrentIndex(0);
    linhaComissao->addWidget(escalonada);
    TMontagemCdPaFa::Seguir(comissao, escalonada, false);
    linhaAtacado->addWidget(comissao, 0, Qt::AlignTop);
    direita->addLayout(linhaAtacado);
    direita->addStretch(1);
    raiz->addStretch(1);
    return pagina;
}

// Builds the lot controls as one left-aligned column and returns the page without a parent. All
// six are created and connected alike, though two of them start hidden.
QWidget* TFCdPaFa::montarAbaLotes()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabLotes"_s);
    auto* raiz = new QVBoxLayout(pagina);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(4);

    auto* controle = m.Caixa(u"ControleLote"_s);
    auto* saida = m.Grupo(u"ConfLoteSaida"_s, {u"Automática (Ordenado por Data de validade e Código)"_s, u"Manual"_s}, 2);
    // A branch that issues pre-sales calls its documents so.
    protegido([saida] {
        // Read once, for the branch logged in while the page is built. With any value other than 1
        // the group keeps the title that Grupo gave it.
        const auto dav = TParametrosBO::getInstancia(ConexaoPrincipal())
                             ->RetornaParaDivEmp(ValoresLogin().FilialLogada, u"UTILIZADAV"_s);
        if (dav->GetCampoInteger() == 1)
            saida->setTitle(u" Seleção de Lote na Emissão de NF e na Pré-venda de forma "_s);
    });
    auto* semLote = m.Grupo(u"ExisteLoteVenda"_s,
                            {u"Avisar e Cancelar"_s, u"Avisar e Continuar"_s, u"Continuar"_s}, 3);
    auto* pdv = m.Grupo(u"rdgControleLotePDV"_s, {u"Automática"_s, u"Automática possibilitando alterações"_s}, 2);
    // Hidden but still created under its name, so code that looks it up by name finds it. An
    // explicit hide also holds when the page is shown, and the layout reserves no room for the
    // control.
    pdv->hide();
    auto* fabricante = m.Caixa(u"FabricLote"_s);
    auto* precoLote = m.Caixa(u"chkUtilizaPcoVdaLote"_s);
    precoLote->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{controle, saida, semLote, pdv, fabricante, precoLote}) {
        m.LigarMudanca(w);
        // The left alignment keeps each control at its natural width instead of stretching it
        // across the page.
        raiz->addWidget(w, 0, Qt::AlignLeft);
    }
    // Takes the spare height at the bottom, so the controls stay together at the top.
    raiz->addStretch(1);
    return pagina;
}
