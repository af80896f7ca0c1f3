/*
 * Lets a user view and change the invoice parameters: the branch's invoice counters, a table of
 * check boxes and some separate fields. FormCreate loads the numbering row and four parameter
 * models into the widgets, then applies the user's rights and the rules between options. While the
 * screen is open, each focus change runs the check of the counter box just left, against reference
 * values taken in showEvent. BtOkClick validates, asks for the manager release where configured,
 * writes the numbering and lets gravarOpcoes copy the widgets back into the same models and save
 * them. One flag, validando_, keeps those focus checks from running inside each other.
 */
#include "model/fiscal/screens/mod_nf.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "model/fiscal/screens/dlg_sel_usu.h"
#include "model/fiscal/screens/gerencia_series_nfe_view.h"
#include "model/fiscal/screens/prazos_nao_gerar_boletos.h"
#include "model/fiscal/usuarios_permissao_nf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/para_controllers.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A plain enum, so its values pass unchanged to modeloDa and classeDa, which take an int. The
// first four stand for parameter models held by the screen; kParadivemp has no model and is read
// and written column by column through TParametrosBO.
enum TabelaModNF { kParafat, kParatlm, kParacad, kParanf, kParadivemp };

// How a check box is stored: "S"/"N", 1/0, or 0 when checked and 1 when
// not (the weight per invoice).
enum class GravacaoCaixa { SimNao, UmZero, Invertida };

// One check box with its place in storage. nome becomes the widget's object name and is the key
// Caixa searches by, so it must be unique. coluna is matched to a model property ignoring case.
// aba is used directly as an index into the tab arrays of montarTela.
struct TCaixaModNF {
    const char* nome;
    const char* texto;
    TabelaModNF tabela;
    const char* coluna;
    GravacaoCaixa gravacao;
    int aba;  // 0 general, 1 entry, 2 returns and NF-e, 3 additional data
};

using G = GravacaoCaixa;

// Drives creation, loading and saving alike: a row added here gets its widget, its initial mark
// and its write-back without further code. Row order is also the order of the boxes within their
// tab. A box needs extra code only when it depends on another option or reacts to a click.
const TCaixaModNF kCaixasModNF[] = {
    {"CbTrataClienteAtrasoNFAVista",
     "Mesmo com prazo à vista     (somente para tipos de operação que geram contas a receber) ", kParanf,
     "TRATACLIENTEATRASONFAVISTA", G::SimNao, 0},
    {"chkFaturarPDVImportadoNF", "Faturar PDV ao importar para NF", kParadivemp, "FATURADAVIMPORTARNF", G::UmZero, 1},
    {"FinalizaOrcNF", "Fechar orçamento ao importá-lo", kParatlm, "FINALIZAORCNF", G::SimNao, 1},
    {"ImpVenctoNfSemCR",
     "Operações que não geram receber, imprimir vencimento (aplicável apenas a nota de formulário contínuo)",
     kParatlm, "IMPVENCTONFSEMCR", G::SimNao, 0},
    {"GeraRecDtEntrega", "Gerar receber pela data de entrega", kParatlm, "GERARECDTENTREGA", G::SimNao, 0},
    {"MudarComissaoNf", "Permite mudar comissão", kParatlm, "MUDARCOMISSAONF", G::SimNao, 1},
    {"ImpDuplicata", "Impressão de duplicata ao faturar nota fiscal", kParatlm, "EMITEDUPLICATANANF", G::SimNao, 0},
    {"MostraDesc", "Habilita descontos", kParafat, "DESCONTOCAB", G::SimNao, 1},
    {"Vendedor2", "Pedir 2º vendedor", kParafat, "PEDE2VENDEDORESNF", G::SimNao, 1},
    {"BancoCart", "Pedir banco e carteira ao gerar contas a receber", kParafat, "PEDIRBANCOCARTNF", G::SimNao, 0},
    {"DescFin", "Habilitar desconto para contas a receber", kParafat, "DESCFINANCNF", G::SimNao, 0},
    {"UsarDescMaxProd", "Checar desconto máximo do item", kParacad, "USARDESCMAXPROD", G::SimNao, 1},
    {"ExigeControleEntrega", "Somente importar PDV que teve controle de entrega", kParatlm, "EXIGECONTROLEENTREGA",
     G::SimNao, 1},
    {"MostraValorIPI", "Mostrar valor IPI", kParacad, "MOSTRAVALORIPI", G::SimNao, 1},
    {"PermiteAlterarCliente", "Permite alterar Cliente", kParanf, "PERMITEALTERARCLIENTE", G::SimNao, 1},
    {"InformaImpostosDevolucao", "Informar impostos manualmente para NF devolução de compras", kParanf,
     "INFORMAIMPOSTOSDEVOLUCAO", G::SimNao, 2},
    {"PermiteOrcNfPDV", "Permite importar orçamento para NF", kParanf, "PERMITEORCNFPDV", G::SimNao, 1},
    {"AlteraComponentesKit", "Alterar componentes do kit", kParanf, "ALTERACOMPONENTESKIT", G::SimNao, 1},
    {"ImportCompItens", "Importar componentes de kit como itens da nota fiscal", kParanf, "IMPORTCOMPITENS",
     G::SimNao, 1},
    {"CalcPesoNota", "Calcular peso automaticamente e por nota", kParafat, "PESOPORNOTA", G::Invertida, 1},
    {"GeraCredDevol", "Sempre gerar crédito para devoluções", kParatlm, "DEVOLSEMPRECREDITO", G::SimNao, 2},
    {"ckBoletoAVista", "Emitir boleto com prazo '000' a vista na dig/emissão de NF", kParanf, "EMITEBOLETANFVISTA",
     G::SimNao, 0},
    {"ckQuantidadeTransp", "Calcular quantidade do volume automaticamente", kParanf, "QUANTIDADETRANSP", G::SimNao, 1},
    {"chkCalcularMultiplo", "Calcular o volume baseado no múltiplo.", kParanf, "VOLUMEMULTIPLO", G::SimNao, 1},
    {"chkSenhaDevVenda", "Solicita senha p/ não informar origem na dev. vendas", kParanf, "SENHADEVVENDA", G::SimNao,
     2},
    {"chkDevVendaPDV", "Permite devolução vendas para tipo pedido 55-PDV", kParanf, "PERMITEDEVOLPDV", G::SimNao, 2},
    {"chkAlterarPdvImportado", "Permite alterar ped. 55-PDV importado na dig./emiss. NF", kParanf,
     "PERMITEALTERARPDVIMPORTADO", G::SimNao, 1},
    {"chkPermiteProdBaseISSQN",
     "Permite produto como base de cálculo do ISSQN na nota conjugada na dig./emissão de NF-e (apenas para UF DF)",
     kParanf, "PERMITEPRODBASEISSQN", G::SimNao, 2},
    {"chkHabilitaBaixarLote", "Habilitar baixa de lote na venda ", kParafat, "BAIXARLOTENAVENDA", G::SimNao, 1},
    {"chkDevVendaPorItem", "Habilita devolução de vendas por item", kParanf, "USADEVOLUCAOPORITEM", G::UmZero, 2},
    {"chkConsideraDescontoDevolucao", "Considerar desconto na devolução da NFC-e", kParanf,
     "CONSIDERADESCONTODEVITEM", G::UmZero, 2},
    {"cbExibeTelaDeMedida", "Exibe tela de Medidas para unidades M2/M3", kParanf, "EXIBETELADEMEDIDA", G::SimNao, 1},
    {"chkInfRetImpNfe", "Informa/altera valores de retenção de impostos para NF-e", kParanf,
     "INFVALORESRETENCAOIMPOSTOSNFE", G::UmZero, 2},
    {"chkExibePrazoPagtoDanfe", "Exibe prazo de pagamento no DANFE", kParanf, "EXIBIRPRAZOPAGTONODANFE", G::UmZero,
     2},
    {"chkMostraReceberComoDinheiroNFe", "Mostrar como \"Dinheiro\" o docto. de contas a receber a vista na NF-e",
     kParadivemp, "RECEBERAVISTACOMODINHEIRO_NFE", G::UmZero, 2},
    {"chkPermiteAlterarTipoVendaCliente", "Permite alterar o Tipo de Venda importado do cliente", kParanf,
     "PERMITEALTERARTPVCLIENTE", G::UmZero, 1},
    {"chkImportaDescLivrePreVenda", "Importar descrição livre do produto informado na pré-venda", kParanf,
     "IMPORTADESCRICAOLIVREPREVENDA", G::UmZero, 1},
    {"ResumoICMDigEmNF", "Resumo do ICMS", kParafat, "RESUMOICMDIGEMNF", G::SimNao, 3},
    {"ClassificacaoDadosAdicionais", "Classificação fiscal", kParafat, "CLASFISCDADOSADC", G::SimNao, 3},
    {"ckProdsPisCofinsDadosAdicNF", "Listar produtos c/ retenção PIS/COFINS", kParatlm, "PRODSPISCOFINSDADOSADICNF",
     G::SimNao, 3},
    {"chkQuebraLinhaDadosAdd", "Quebra de linha", kParanf, "QUEBRALINHADADOSADICIONAIS", G::UmZero, 3},
    {"chkIRRFDesconto", "Incluir IRRF como desconto no DANFE ", kParanf, "EXIBEIRRFCOMODESCONTODANFE", G::UmZero, 3},
};

// Holds the one open screen. QPointer turns null by itself when the widget is destroyed, so
// Executar can tell an open screen from a closed one without any reset code.
QPointer<TFModNF>& telaModNF()
{
    static QPointer<TFModNF> tela;
    return tela;
}

// The value of a model's column, found by name without regard to case.
QVariant lerColunaModNF(const QMetaObject* Classe, const void* Modelo, const char* Coluna)
{
    // A column the class does not have yields an invalid QVariant. marcadaModNF then reports
    // unmarked for SimNao and UmZero, but marked for Invertida, because toInt of an invalid value
    // is 0.
    const int i = objetoRtti::indicePropriedade(Classe, QLatin1String(Coluna));
    return i < 0 ? QVariant() : Classe->property(i).readOnGadget(Modelo);
}

// Writes a flag in the column's own type: a text column takes "S"/"N",
// a number 1/0 (or the value given), a boolean itself.
void gravarColunaModNF(const QMetaObject* Classe, void* Modelo, const char* Coluna, const QVariant& Valor)
{
    const int i = objetoRtti::indicePropriedade(Classe, QLatin1String(Coluna));
    // An unknown column is skipped silently, so a name misspelt in the table shows up only as an
    // option that does not persist.
    if (i < 0)
        return;
    const QMetaProperty p = Classe->property(i);
    QVariant v = Valor;
    // Callers pass text or integers whatever the property type is; converting first gives
    // writeOnGadget a value of the exact type it has to store. The free text fields go through
    // here as well as the check boxes.
    v.convert(p.metaType());
    p.writeOnGadget(Modelo, v);
}

// Turns a stored value into a mark. SimNao needs exactly "S", so blank or lower-case text counts
// as unmarked. Invertida reads 0 as marked: a PESOPORNOTA of 0 ticks CalcPesoNota and a 1 leaves
// it clear.
bool marcadaModNF(const QVariant& Valor, GravacaoCaixa Gravacao)
{
    switch (Gravacao) {
    case GravacaoCaixa::SimNao:
        return Valor.toString() == QLatin1String("S");
    case GravacaoCaixa::UmZero:
        return Valor.toInt() == 1;
    case GravacaoCaixa::Invertida:
        return Valor.toInt() == 0;
    }
    return false;
}

// The reverse of marcadaModNF, and the two must change together: a ticked Invertida box gives 0
// here, which marcadaModNF reads as ticked again on the next load.
QVariant valorCaixaModNF(bool Marcada, GravacaoCaixa Gravacao)
{
    switch (Gravacao) {
    case GravacaoCaixa::SimNao:
        return Marcada ? QStringLiteral("S") : QStringLiteral("N");
    case GravacaoCaixa::UmZero:
        return Marcada ? 1 : 0;
    case GravacaoCaixa::Invertida:
        return Marcada ? 0 : 1;
    }
    return {};
}

// StrToInt: the whole text must be an integer.
std::optional<int> inteiroModNF(const QString& Texto)
{
    // toInt reports failure for blank text, for stray characters and for values outside the int
    // range. " 120 " gives 120 and "+5" gives 5, while "1+2" gives no value even though the
    // validator of ENumerNf lets it be typed.
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    if (!ok || Texto.trimmed().isEmpty())
        return std::nullopt;
    return n;
}

// Creates a line edit under its object name. A Maximo of 0 means that no limit is set here and
// Qt's own default length applies.
QLineEdit* campoModNF(QWidget* Pai, const QString& Nome, int Maximo = 0)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(Nome);
    if (Maximo > 0)
        e->setMaxLength(Maximo);
    return e;
}

QPushButton* botaoModNF(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // In a QDialog, an auto-default button can be triggered by Enter pressed in another field.
    // Switching that off leaves Enter to TeclaEnter.
    b->setAutoDefault(false);
    return b;
}

// The position of each letter is the index of the matching option in rgAcaoNFSemEstoque: I, A, B,
// S stand for Ignora, Avisa, Bloqueia, Pede senha. "B" is therefore index 2 on loading, and index
// 2 gives "B" on saving. Reordering either side alone changes the meaning of stored values.
const QString kAcoesSemEstoque = QStringLiteral("IABS");
// Same scheme for ChecaLimiteCliente: N is "Não conferir", S is "Pedir senha" and P is "Proibir".
// The list order has to follow the captions in montarTela.
const QStringList kChecaLimite{QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P")};

}  // namespace

// The order matters: FormCreate fills widgets that montarTela has to create first, and the focus
// signal is connected last, so building and filling the screen cannot start a counter check.
// Formulario may be null; chkDevVendaPorItemClick tests it before use.
TFModNF::TFModNF(IFormularioDigitacaoNF* Formulario, QWidget* Pai) : TFrmBasico(Pai), formulario_(Formulario)
{
    setObjectName(QStringLiteral("FModNF"));
    setWindowTitle(QStringLiteral("Nota Fiscal"));
    montarTela();
    FormCreate();
    connect(qApp, &QApplication::focusChanged, this, &TFModNF::focoMudou);
}

TFModNF::~TFModNF() = default;

// Formulario and Pai take effect only when a new screen is created; if one still exists, it is
// shown again with those it was built with. Should the constructor throw, the pointer is not
// assigned and the next call starts afresh.
void TFModNF::Executar(IFormularioDigitacaoNF* Formulario, QWidget* Pai)
{
    if (!telaModNF())
        telaModNF() = new TFModNF(Formulario, Pai);
    dialogoModal::executar(*telaModNF());
}

// Finds a box by object name among caixas_, then tries chkUsuaDevolNf, which is kept outside that
// list. Other names give null, and callers use the result without a test, so the names they pass
// must match the table. The fallback reads chkUsuaDevolNf itself, so lookups made before that box
// exists must hit caixas_.
QCheckBox* TFModNF::Caixa(const QString& Nome) const
{
    for (QCheckBox* c : caixas_)
        if (c->objectName() == Nome)
            return c;
    return Nome == chkUsuaDevolNf->objectName() ? chkUsuaDevolNf : nullptr;
}

// Builds the widgets and layouts without touching stored data. The signals are connected at the
// end because several connections look their box up by name and need the table's boxes to exist
// already.
void TFModNF::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    auto* pesquisa = new QHBoxLayout();
    edtPesquisaParametro = campoModNF(this, QStringLiteral("edtPesquisaParametro"));
    edtPesquisaParametro->setText(QStringLiteral("Localizar parâmetro..."));
    BtnAnterior = botaoModNF(this, "BtnAnterior", QStringLiteral("F2"));
    BtnProximo = botaoModNF(this, "BtnProximo", QStringLiteral("F3"));
    pesquisa->addWidget(edtPesquisaParametro);
    pesquisa->addWidget(BtnAnterior);
    pesquisa->addWidget(BtnProximo);
    geral->addLayout(pesquisa);

    pcParametros = new QTabWidget(this);
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    // The index into abas and corpos is the aba number of the check box table, so inserting or
    // moving a tab means renumbering that table too.
    QWidget* abas[5];
    QVBoxLayout* corpos[5];
    const char* titulos[] = {"Geral", "Digitação", "Devolução / NF-e", "Dados Adicionais", "Permissões de usuários"};
    for (int i = 0; i < 5; ++i) {
        abas[i] = new QWidget(pcParametros);
        corpos[i] = new QVBoxLayout(abas[i]);
        pcParametros->addTab(abas[i], QString::fromUtf8(titulos[i]));
    }

    // The counters and numbers.
    auto* numeros = new QGridLayout();
    ENumerNf = campoModNF(abas[0], QStringLiteral("ENumerNf"));
    ENumerNf->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+]*")), this));
    lbNumerNFD = new QLabel(QStringLiteral("Número NF série D"), abas[0]);
    lbNumerNFD->setObjectName(QStringLiteral("lbNumerNFD"));
    ENumerNFD = campoModNF(abas[0], QStringLiteral("ENumerNFD"));
    EdServico = campoModNF(abas[0], QStringLiteral("EdServico"));
    // Blocks only the minus sign. Letters can still be typed and are refused later by
    // EdServicoExit, when the box loses focus.
    EdServico->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^-]*")), this));
    // Eight digits at most, so the largest entry, 99999999, fits an int when gravarOpcoes converts
    // it.
    NumerDp = campoModNF(abas[0], QStringLiteral("NumerDp"), 8);
    NumerDp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    PercMax = new TNumEdit(abas[0]);
    PercMax->setObjectName(QStringLiteral("PercMax"));
    PercMax->SetDecimals(2);
    DecimaisPrecoDigNf = campoModNF(abas[0], QStringLiteral("DecimaisPrecoDigNf"), 1);
    DECIMAISQTDEDIGNF = campoModNF(abas[0], QStringLiteral("DECIMAISQTDEDIGNF"), 1);
    // A single optional digit, so the number of decimals ranges from 0 to 9. A blank box converts
    // to 0 on saving.
    for (QLineEdit* e : {DecimaisPrecoDigNf, DECIMAISQTDEDIGNF})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), this));
    int linha = 0;
    // linha is captured by reference and advanced by each call, so the order of the calls decides
    // the grid rows.
    const auto rotulo = [&](const QString& Texto, QWidget* Campo) {
        numeros->addWidget(new QLabel(Texto, abas[0]), linha, 0);
        numeros->addWidget(Campo, linha++, 1);
    };
    rotulo(QStringLiteral("Número NF única"), ENumerNf);
    // Placed by hand rather than through rotulo because the label is a member: FormCreate has to
    // hide it together with its field when there is no series D number.
    numeros->addWidget(lbNumerNFD, linha, 0);
    numeros->addWidget(ENumerNFD, linha++, 1);
    rotulo(QStringLiteral("Número NF Serviço"), EdServico);
    rotulo(QStringLiteral("Número duplicata"), NumerDp);
    rotulo(QStringLiteral("% Máximo de desc.(global)"), PercMax);
    rotulo(QStringLiteral("Decimais no preço produto"), DecimaisPrecoDigNf);
    rotulo(QStringLiteral("Decimais na qtd. produtos"), DECIMAISQTDEDIGNF);
    CodEmpresa = campoModNF(abas[0], QStringLiteral("CodEmpresa"), 2);
    CodEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    MostraEmpresa = new QComboBox(abas[0]);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    auto* empresa = new QHBoxLayout();
    empresa->addWidget(CodEmpresa);
    empresa->addWidget(MostraEmpresa, 1);
    numeros->addWidget(new QLabel(QStringLiteral("Empresa a gerar caixa NF saída"), abas[0]), linha, 0);
    numeros->addLayout(empresa, linha++, 1);
    btnNumNFE = botaoModNF(abas[0], "btnNumNFE", QStringLiteral("Alterar Numeração NF-e"));
    numeros->addWidget(btnNumNFE, linha++, 1);
    corpos[0]->addLayout(numeros);

    rgAcaoNFSemEstoque = new TRadioGroup(QStringLiteral("Se o estoque do produto for insuficiente"),
                                         {QStringLiteral("Ignora"), QStringLiteral("Avisa"), QStringLiteral("Bloqueia"),
                                          QStringLiteral("Pede senha")},
                                         4, abas[1]);
    rgAcaoNFSemEstoque->setObjectName(QStringLiteral("rgAcaoNFSemEstoque"));
    ChecaLimiteCliente = new TRadioGroup(
        QStringLiteral("Limite de crédito do cliente nos pedidos - se ultrapassar"),
        {QStringLiteral("Não conferir"), QStringLiteral("Pedir senha"), QStringLiteral("Proibir")}, 3, abas[0]);
    ChecaLimiteCliente->setObjectName(QStringLiteral("ChecaLimiteCliente"));
    // For this group, RgInformacaoCliente, ImportaPDVNF and rdgPrecoDevCompras, the option's index
    // itself is the stored value. Reordering their captions would change what existing data means.
    RgDataBaixaEstNF = new TRadioGroup(QStringLiteral("Baixar estoque pela "),
                                       {QStringLiteral("Data de emissão"), QStringLiteral("Data do pedido")}, 2, abas[1]);
    RgDataBaixaEstNF->setObjectName(QStringLiteral("RgDataBaixaEstNF"));
    RgInformacaoCliente = new TRadioGroup(
        QStringLiteral("Mostrar informações do cliente "),
        {QStringLiteral("Nunca "), QStringLiteral("Quando em débito"), QStringLiteral("Sempre ")}, 3, abas[1]);
    RgInformacaoCliente->setObjectName(QStringLiteral("RgInformacaoCliente"));
    ImportaPDVNF = new TRadioGroup(QStringLiteral("Ao importar um PDV não faturado"),
                                   {QStringLiteral("Avisar"), QStringLiteral("Bloquear")}, 2, abas[1]);
    ImportaPDVNF->setObjectName(QStringLiteral("ImportaPDVNF"));
    rdgPrecoDevCompras = new TRadioGroup(
        QStringLiteral("Considerar na devolução de compra"),
        {QStringLiteral("Preço de venda do produto"), QStringLiteral("Preço da nota de entrada")}, 2, abas[2]);
    rdgPrecoDevCompras->setObjectName(QStringLiteral("rdgPrecoDevCompras"));
    gbClienteAtraso = new QGroupBox(QStringLiteral("Se o cliente estiver em atraso"), abas[0]);
    gbClienteAtraso->setObjectName(QStringLiteral("gbClienteAtraso"));
    auto* atraso = new QHBoxLayout(gbClienteAtraso);
    rbAtrasoBloqueia = new QRadioButton(QStringLiteral("Bloqueia"), gbClienteAtraso);
    rbAtrasoBloqueia->setObjectName(QStringLiteral("rbAtrasoBloqueia"));
    rbAtrasoAvisa = new QRadioButton(QStringLiteral("Avisa"), gbClienteAtraso);
    rbAtrasoAvisa->setObjectName(QStringLiteral("rbAtrasoAvisa"));
    rbAtrasoPedeSenha = new QRadioButton(QStringLiteral("Pede senha"), gbClienteAtraso);
    rbAtrasoPedeSenha->setObjectName(QStringLiteral("rbAtrasoPedeSenha"));
    for (QRadioButton* r : {rbAtrasoBloqueia, rbAtrasoAvisa, rbAtrasoPedeSenha})
        atraso->addWidget(r);
    corpos[0]->addWidget(ChecaLimiteCliente);
    corpos[0]->addWidget(gbClienteAtraso);
    corpos[1]->addWidget(rgAcaoNFSemEstoque);
    corpos[1]->addWidget(RgDataBaixaEstNF);
    corpos[1]->addWidget(RgInformacaoCliente);
    corpos[1]->addWidget(ImportaPDVNF);
    corpos[2]->addWidget(rdgPrecoDevCompras);

    // The free fields of the outgoing invoice.
    auto* livres = new QGroupBox(QStringLiteral("Campos livres NF de saída (opcionais)"), abas[1]);
    auto* gl = new QGridLayout(livres);
    const char* grupos[] = {"Identificação do campo texto", "Identificação do campo numérico",
                            "Identificação do campo data"};
    // Fields 1 to 4 are text, 5 to 8 numeric and 9 a date. Each group takes a caption row and a
    // field row: field 6 has grupo 1, so it goes to row 3, column 1, while field 9 goes to row 5,
    // column 0. The list position is the field number minus one, which loading and saving rely on.
    for (int i = 1; i <= 9; ++i) {
        QLineEdit* e = campoModNF(livres, QStringLiteral("ECampoLivreNF%1").arg(i), 12);
        ECampoLivreNF.append(e);
        const int grupo = i <= 4 ? 0 : (i <= 8 ? 1 : 2);
        if (i == 1 || i == 5 || i == 9)
            gl->addWidget(new QLabel(QString::fromUtf8(grupos[grupo]), livres), grupo * 2, 0, 1, 4);
        gl->addWidget(e, grupo * 2 + 1, (i - 1) % 4);
    }
    corpos[1]->addWidget(livres);
    MemoMsgNFST = new QPlainTextEdit(abas[1]);
    MemoMsgNFST->setObjectName(QStringLiteral("MemoMsgNFST"));
    corpos[1]->addWidget(new QLabel(QStringLiteral("Mensagem NF com ST "), abas[1]));
    corpos[1]->addWidget(MemoMsgNFST);

    auto* dadosAdicionais =
        new QGroupBox(QStringLiteral(" Incluir nos \"Dados Adicionais da NF-e\" "), abas[3]);
    auto* da = new QVBoxLayout(dadosAdicionais);
    corpos[3]->addWidget(dadosAdicionais);
    for (const TCaixaModNF& c : kCaixasModNF) {
        // Boxes of tab 3 belong to the group box inside that page, so both their parent and their
        // layout differ from those of the other tabs.
        QWidget* dono = c.aba == 3 ? static_cast<QWidget*>(dadosAdicionais) : abas[c.aba];
        auto* caixa = new QCheckBox(QString::fromUtf8(c.texto), dono);
        caixa->setObjectName(QLatin1String(c.nome));
        caixas_.append(caixa);
        if (c.aba == 3)
            da->addWidget(caixa);
        else
            corpos[c.aba]->addWidget(caixa);
    }
    Caixa(QStringLiteral("BancoCart"))
        ->setToolTip(QStringLiteral("Caso não seja informado, o sistema irá gravar (Carteira = '999' / Banco = '9999')"));
    // Not in the table because its value is kept through TParaNfseController rather than in a
    // parameter model. Being in caixas_, it is still found by Caixa, but the loops over the table
    // do not load or save it.
    auto* iss = new QCheckBox(QStringLiteral("Permite alterar alíquota ISS na dig./emissão de NF"), abas[2]);
    iss->setObjectName(QStringLiteral("chkPermiteAlterarAliqISS"));
    caixas_.append(iss);
    corpos[2]->addWidget(iss);
    btnInfoIss = botaoModNF(abas[2], "btnInfoIss", QStringLiteral("?"));
    corpos[2]->addWidget(btnInfoIss);
    btnInfoQuebraLinha = botaoModNF(dadosAdicionais, "btnInfoQuebraLinha", QStringLiteral("?"));
    da->addWidget(btnInfoQuebraLinha);

    corpos[4]->addWidget(new QLabel(
        QStringLiteral("Usuários com permissão de liberar notas de devolução com diferença no financeiro"), abas[4]));
    frmSelecaoUsuarios = new QListWidget(abas[4]);
    frmSelecaoUsuarios->setObjectName(QStringLiteral("frmSelecaoUsuarios"));
    chkUsuaDevolNf = new QCheckBox(QStringLiteral("Todos"), abas[4]);
    chkUsuaDevolNf->setObjectName(QStringLiteral("chkUsuaDevolNf"));
    corpos[4]->addWidget(frmSelecaoUsuarios);
    corpos[4]->addWidget(chkUsuaDevolNf);
    for (QVBoxLayout* c : corpos)
        c->addStretch();
    geral->addWidget(pcParametros);

    auto* botoes = new QHBoxLayout();
    btPermFatu = botaoModNF(this, "btPermFatu", QStringLiteral("&Permissões faturamento"));
    BtnPrazos = botaoModNF(this, "BtnPrazos", QStringLiteral("Pra&zos que não geram boletos"));
    BtOk = botaoModNF(this, "BtOk", QStringLiteral("&Ok"));
    BtCancel = botaoModNF(this, "BtCancel", QStringLiteral("&Cancelar"));
    botoes->addWidget(btPermFatu);
    botoes->addWidget(BtnPrazos);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancel);
    geral->addLayout(botoes);

    // The check boxes are connected through clicked, which setChecked does not emit. Loading the
    // options therefore shows none of the explanatory messages or questions.
    connect(BtOk, &QPushButton::clicked, this, &TFModNF::BtOkClick);
    connect(BtCancel, &QPushButton::clicked, this, &TFModNF::Fechar);
    connect(btPermFatu, &QPushButton::clicked, this, &TFModNF::btPermFatuClick);
    connect(BtnPrazos, &QPushButton::clicked, this, &TFModNF::BtnPrazosClick);
    connect(btnNumNFE, &QPushButton::clicked, this, &TFModNF::btnNumNFEClick);
    connect(BtnProximo, &QPushButton::clicked, this, &TFModNF::BtnProximoClick);
    connect(BtnAnterior, &QPushButton::clicked, this, &TFModNF::BtnAnteriorClick);
    connect(Caixa(QStringLiteral("UsarDescMaxProd")), &QCheckBox::clicked, this, &TFModNF::UsarDescMaxProdClick);
    connect(Caixa(QStringLiteral("GeraRecDtEntrega")), &QCheckBox::clicked, this, &TFModNF::GeraRecDtEntregaClick);
    connect(Caixa(QStringLiteral("ckQuantidadeTransp")), &QCheckBox::clicked, this, &TFModNF::ckQuantidadeTranspClick);
    connect(Caixa(QStringLiteral("chkDevVendaPorItem")), &QCheckBox::clicked, this, &TFModNF::chkDevVendaPorItemClick);
    connect(chkUsuaDevolNf, &QCheckBox::clicked, this, &TFModNF::chkUsuaDevolNfClick);
    connect(btnInfoQuebraLinha, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "A quebra de linha será considerada apenas para as alterações manuais aplicadas no campo \"Dados "
            "adicionais\" da aba \"Comentários\" da rotina \"Digitação e Emissão de NF-e\"."));
    });
    connect(btnInfoIss, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O sistema está configurado para receber a Aliq de ISS da prefeitura, devido a\resta configuração não "
            "será possível aterar o valor da Aliq em emissão de NFSe."));
    });
    // Choosing in the lookup fills the code; typing a code moves the lookup.
    connect(MostraEmpresa, &QComboBox::activated, this,
            [this](int i) { CodEmpresa->setText(MostraEmpresa->itemData(i).toString()); });
    // textEdited fires only for typing, so the setText done when a branch is chosen does not come
    // back here. A single digit is brought to two places before the search; a code not in the list
    // gives index -1 and clears the choice.
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(Texto.size() == 1 ? FStrZero(Texto, 2) : Texto));
    });
}

// The two names are compared after trimming and upper-casing. The result decides which fields are
// open in FormCreate and which test conferirNumero applies.
bool TFModNF::ehAdministrador() const
{
    const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario().trimmed().toUpper();
    return usuario == QLatin1String("MESTRE") || usuario == QLatin1String("ADMIN");
}

// Returns an untyped pointer that is valid only together with the class given by classeDa for the
// same table. The models stay owned by the screen's members. kParadivemp gives null, so callers
// must handle that table before coming here.
void* TFModNF::modeloDa(int Tabela) const
{
    switch (Tabela) {
    case kParafat:
        return parafat_.get();
    case kParatlm:
        return paratlm_.get();
    case kParacad:
        return paracad_.get();
    case kParanf:
        return paranf_.get();
    }
    return nullptr;
}

// Has to stay in step with modeloDa: reading a property through the wrong class would interpret
// the model's memory as another type.
const QMetaObject* TFModNF::classeDa(int Tabela) const
{
    switch (Tabela) {
    case kParafat:
        return &TParafat::staticMetaObject;
    case kParatlm:
        return &TParatlm::staticMetaObject;
    case kParacad:
        return &TParacad::staticMetaObject;
    case kParanf:
        return &TParanf::staticMetaObject;
    }
    return nullptr;
}

// Loads in a fixed order: numbering, models, columns present in the database, option values, user
// rights, then the rules between options. Later steps depend on the earlier ones, so they cannot
// be rearranged freely.
void TFModNF::FormCreate()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();

    for (const auto& [codigo, nome] : controller_.Filiais())
        MostraEmpresa->addItem(nome, codigo);
    // Adding the first item to a combo box selects it; resetting to -1 keeps a branch from
    // appearing chosen when none is stored.
    MostraEmpresa->setCurrentIndex(-1);

    const bool temSerieD = controller_.TemNumeroSerieD();
    lbNumerNFD->setVisible(temSerieD);
    ENumerNFD->setVisible(temSerieD);
    const auto numeracao = controller_.RetornaNumeracao(filial);
    // Remembered for BtOkClick, which takes the service number into account only when the branch
    // has a numbering row. Without one, the service box stays blank here while the other two
    // counters start at 0.
    linhaNumeracao_ = numeracao.Existe;
    if (numeracao.Existe) {
        ENumerNf->setText(QString::number(numeracao.NumNF));
        EdServico->setText(QString::number(numeracao.Servico));
        ENumerNFD->setText(QString::number(numeracao.NumNFD));
    } else {
        ENumerNf->setText(QStringLiteral("0"));
        ENumerNFD->setText(QStringLiteral("0"));
    }

    paratlm_ = parametros->BuscaParatlm();
    parafat_ = parametros->BuscaParafat();
    paracad_ = parametros->BuscaParacad();
    paranf_ = parametros->BuscaParanf();
    // The code that follows uses all four models without testing them. The exception leaves the
    // constructor, so no half-filled screen is shown.
    if (!paratlm_ || !parafat_ || !paracad_ || !paranf_)
        throw Exception(QStringLiteral("Parâmetros de faturamento não encontrados."));

    // With the generator in use, its value replaces the number read from the branch's row. It is
    // also kept in geradorNaAbertura_, so that GravaNumeracao receives the value seen on opening
    // beside the one on the screen at OK.
    if (paratlm_->GetUsargeneratornumnf() == QLatin1String("S")) {
        geradorNaAbertura_ = controller_.ValorGeradorNumNF();
        ENumerNf->setText(QString::number(geradorNaAbertura_));
    }

    NumerDp->setText(QString::number(parafat_->GetNumerdp()));
    PercMax->SetValue(paratlm_->GetPercmaxdescnf());
    // These columns may be absent from a database. Hiding the box is also the mark that
    // carregarOpcoes and gravarOpcoes look for to skip the column, so this must run before the
    // options are loaded.
    for (const char* coluna : {"DESCONTOCAB", "PEDE2VENDEDORESNF"}) {
        const bool tem = parametros->ParafatTemColuna(QLatin1String(coluna));
        for (const TCaixaModNF& c : kCaixasModNF)
            if (qstrcmp(c.coluna, coluna) == 0)
                Caixa(QLatin1String(c.nome))->setVisible(tem);
    }

    for (const char* coluna : {"DescFinancNF", "PedirBancoCartNF"}) {
        if (!parametros->ParafatTemColuna(QLatin1String(coluna))) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Atenção. O campo \"") + QLatin1String(coluna)
                                            + QStringLiteral("\" não existe na tabela PataFat. Favor procurar suporte."));
            colunasFatCompletas_ = false;
            return;
        }
    }
    carregarOpcoes();

    // HabilitaCampos covers input widgets and not push buttons, which is why btPermFatu is
    // switched off separately. The invoice number is opened again for ordinary users, whose entry
    // conferirNumero checks against the highest invoice issued.
    if (!ehAdministrador()) {
        HabilitaCampos(false);
        btPermFatu->setEnabled(false);
        ENumerNf->setEnabled(true);
    } else {
        HabilitaCampos(true);
    }

    Caixa(QStringLiteral("chkPermiteAlterarAliqISS"))
        ->setChecked(TParaNfseController::PermiteAlterarISS(ConexaoPrincipal(), filial));
    const auto paranfse = parametros->RetornaParanfse();
    // The explanation button appears only when a row exists and its ALIQISSPREFEITURA is 1; the
    // null test makes a branch without that row hide it.
    btnInfoIss->setVisible(paranfse && paranfse->GetALIQISSPREFEITURA() == 1);

    // Has to follow HabilitaCampos, which enables all boxes at once for administrators and would
    // undo what these rules disable.
    aplicarRegrasDependentes();

    if (parafat_->GetImpboletaaposfaturar() == QLatin1String("S")) {
        BtnPrazos->setEnabled(true);
    } else if (parafat_->GetUsaParamPorFilial() == 1 && parametros->RetornaParafatemp(filial)
               && parametros->RetornaParafatemp(filial)->GetImpboletoaposfaturar() == 0) {
        BtnPrazos->setEnabled(true);
    } else if (parafat_->GetImpboletaaposfaturar() == QLatin1String("N")) {
        BtnPrazos->setEnabled(false);
    }

    // The branch's user list of the returns with a difference.
    usuarios_ = usuariosPermissaoNF::ListaDevolucaoComDiferenca(ConexaoPrincipal());
    bool todos = true;
    for (int i = 0; usuarios_ && i < usuarios_->Count(); ++i) {
        auto* item = new QListWidgetItem(usuarios_->GetItem(i)->GetUsuario().trimmed(), frmSelecaoUsuarios);
        const bool marcado = usuarios_->GetItem(i)->GetLiberanfdevolucaocomdiferenca() != 0;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        todos = todos && marcado;
    }
    chkUsuaDevolNf->setChecked(todos && usuarios_ && usuarios_->Count() > 0);
    pcParametros->setCurrentIndex(0);
}

// Copies the models into the widgets. FormCreate calls it once the four models are present and the
// boxes of absent columns are hidden, as both are taken for granted here.
void TFModNF::carregarOpcoes()
{
    for (const TCaixaModNF& c : kCaixasModNF) {
        QCheckBox* caixa = Caixa(QLatin1String(c.nome));
        // isHidden reflects the explicit setVisible made in FormCreate. isVisible would not do,
        // since it is false for every child until the window itself is on screen.
        if (caixa->isHidden() && (qstrcmp(c.coluna, "DESCONTOCAB") == 0 || qstrcmp(c.coluna, "PEDE2VENDEDORESNF") == 0))
            continue;  // a column this database lacks
        // Read per branch and column, with 1 meaning ticked. The gravacao of the entry is not
        // consulted, so boxes of this table have to be of the UmZero kind, as the two present ones
        // are.
        if (c.tabela == kParadivemp) {
            const auto linha = TParametrosBO::getInstancia()->RetornaParaDivEmp(
                TSessao::getInstancia()->RetornaFilial()->GetCodempresa(), QLatin1String(c.coluna));
            caixa->setChecked(linha->GetCampoInteger() == 1);
            continue;
        }
        // Where the database lacks this column the box keeps its initial unticked state instead of
        // taking a value from the model.
        if (qstrcmp(c.coluna, "EXIBEIRRFCOMODESCONTODANFE") == 0
            && !TParametrosBO::getInstancia()->ParanfTemColuna(QLatin1String(c.coluna)))
            continue;
        caixa->setChecked(marcadaModNF(lerColunaModNF(classeDa(c.tabela), modeloDa(c.tabela), c.coluna), c.gravacao));
    }

    DecimaisPrecoDigNf->setText(QString::number(parafat_->GetDecimaisprecodignf()));
    DECIMAISQTDEDIGNF->setText(QString::number(paratlm_->GetDecimaisqtdedignf()));
    // Field index 0 belongs to CAMPOLIVRENF1 and index 8 to CAMPOLIVRENF9. The temporary byte
    // array made for the name lives until the end of the statement, long enough for the lookup.
    for (int i = 0; i < 9; ++i)
        ECampoLivreNF[i]->setText(
            lerColunaModNF(&TParacad::staticMetaObject, paracad_.get(), QStringLiteral("CAMPOLIVRENF%1").arg(i + 1).toLatin1())
                .toString());
    MemoMsgNFST->setPlainText(paranf_->GetMensagemnfst());
    // With no stored branch both the code and the list stay empty, a state ValidaEmpresa accepts
    // as valid.
    if (!parafat_->GetCodempcxanf().trimmed().isEmpty()) {
        CodEmpresa->setText(parafat_->GetCodempcxanf());
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(parafat_->GetCodempcxanf()));
    }

    const QString acao = paratlm_->GetAcaonfsemestoque().trimmed();
    // Only the first letter counts, and a blank value is treated as "B", which selects "Bloqueia".
    // A letter outside the four gives -1, and gravarOpcoes then leaves the stored action
    // untouched.
    rgAcaoNFSemEstoque->SetItemIndex(kAcoesSemEstoque.indexOf(acao.isEmpty() ? QStringLiteral("B") : acao.left(1)));
    ChecaLimiteCliente->SetItemIndex(kChecaLimite.indexOf(parafat_->GetChecalimitecliente().trimmed()));
    RgDataBaixaEstNF->SetItemIndex(paratlm_->GetTipobaixaestdigemnf());
    RgInformacaoCliente->SetItemIndex(paratlm_->GetMostrainfcliente());
    ImportaPDVNF->SetItemIndex(paratlm_->GetImportapdvnf());
    rdgPrecoDevCompras->SetItemIndex(paranf_->GetPrecoDevolucaoCompras());
    // A value other than 1, 2 or 3 selects none of the buttons. gravarOpcoes has no branch for
    // that case either, so the stored value survives a save unless the user picks one.
    switch (parafat_->GetClienteatrasonf()) {
    case 1:
        rbAtrasoBloqueia->setChecked(true);
        break;
    case 2:
        rbAtrasoAvisa->setChecked(true);
        break;
    case 3:
        rbAtrasoPedeSenha->setChecked(true);
        break;
    }
}

// Enforces the dependencies between options once everything is loaded. Unticking a box here has a
// lasting effect, as the next OK saves it unticked; merely disabling one keeps its loaded mark,
// which is saved back unchanged.
void TFModNF::aplicarRegrasDependentes()
{
    // Kits.
    const bool kit = parafat_->GetUsakit() == QLatin1String("S");
    // Without kits the two boxes are hidden and cleared. Their columns do exist, so gravarOpcoes
    // still writes them, as "N".
    for (const char* nome : {"AlteraComponentesKit", "ImportCompItens"}) {
        Caixa(QLatin1String(nome))->setVisible(kit);
        if (!kit)
            Caixa(QLatin1String(nome))->setChecked(false);
    }
    // Returns by item.
    Caixa(QStringLiteral("chkConsideraDescontoDevolucao"))
        ->setEnabled(Caixa(QStringLiteral("chkDevVendaPorItem"))->isChecked());
    // Unconditionally closed to editing. Its loaded mark stays visible and is written back as it
    // was.
    Caixa(QStringLiteral("chkDevVendaPDV"))->setEnabled(false);
    // The ISSQN base only for branches in DF.
    if (TSessao::getInstancia()->RetornaFilial()->GetEstado().trimmed() != QLatin1String("DF"))
        Caixa(QStringLiteral("chkPermiteProdBaseISSQN"))->setEnabled(false);
    // Reuses the click handler to bring chkCalcularMultiplo into line with the loaded value; the
    // handler shows no message, so calling it during loading is harmless.
    ckQuantidadeTranspClick();
    // Lots.
    QCheckBox* lote = Caixa(QStringLiteral("chkHabilitaBaixarLote"));
    if (parafat_->GetControlelote() != QLatin1String("S")) {
        lote->setChecked(false);
        lote->setEnabled(false);
    }
    // NF-e.
    if (configuracoesFiscais::FUtilizaNFe(ConexaoPrincipal())) {
        Caixa(QStringLiteral("InformaImpostosDevolucao"))->setEnabled(false);
        Caixa(QStringLiteral("chkInfRetImpNfe"))->setEnabled(true);
        Caixa(QStringLiteral("chkExibePrazoPagtoDanfe"))->setEnabled(true);
    } else {
        for (const char* nome : {"chkInfRetImpNfe", "chkExibePrazoPagtoDanfe"}) {
            Caixa(QLatin1String(nome))->setChecked(false);
            Caixa(QLatin1String(nome))->setEnabled(false);
        }
    }
}

// Walks all descendants, not just direct children, and sets the same state on each input type
// listed. Exceptions therefore have to be made after the call, as FormCreate does for the invoice
// number.
void TFModNF::HabilitaCampos(bool Habilitar)
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPlainTextEdit*>(w))
            w->setEnabled(Habilitar);
    }
    // The search box and the dialog's own buttons stay usable.
    edtPesquisaParametro->setEnabled(true);
}

// Takes the counters as they stand on showing as the references for the 5-unit limit and for
// undoing a refused entry. FormCreate has filled the boxes by then. A blank service box gives
// reference 0.
void TFModNF::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    refNumNF_ = inteiroModNF(ENumerNf->text()).value_or(0);
    refNumNFD_ = inteiroModNF(ENumerNFD->text()).value_or(0);
    refServico_ = inteiroModNF(EdServico->text()).value_or(0);
    const bool nfe = configuracoesFiscais::FUtilizaNFe(ConexaoPrincipal());
    btnNumNFE->setVisible(nfe);
    btnNumNFE->setEnabled(nfe);
    // NF-e numbers are kept per series and workstation, on their own screen.
    ENumerNf->setVisible(!nfe);
    // Overrides the setEnabled(true) FormCreate gave ordinary users. The hidden box keeps its
    // text, which BtOkClick still reads as the invoice number.
    if (nfe)
        ENumerNf->setEnabled(false);
}

// Serves as the exit event of the counter boxes. The signal covers the whole application, so the
// method acts only while this screen is visible. Depois is null when focus leaves the application,
// and the check of the box just left runs in that case too.
void TFModNF::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (validando_ || !isVisible())
        return;
    // The hint is real text of the box, not a Qt placeholder, so it has to be removed on entry or
    // it would be searched for.
    if (Depois == edtPesquisaParametro && edtPesquisaParametro->text() == QStringLiteral("Localizar parâmetro..."))
        edtPesquisaParametro->clear();
    // The checks open message boxes and move the focus themselves, which emits focusChanged again.
    // The flag turns those nested calls away, so one exit does not raise a second warning on top
    // of the first.
    validando_ = true;
    if (Antes == ENumerNf)
        ENumerNfExit(Depois);
    else if (Antes == ENumerNFD)
        ENumerNFDExit(Depois);
    else if (Antes == EdServico)
        EdServicoExit(Depois);
    validando_ = false;
}

// The parameter hides the method of the same name inside this body, so Caixa here is the line edit
// and not a lookup.
void TFModNF::restaura(QLineEdit* Caixa, int Referencia)
{
    Caixa->setText(QString::number(Referencia));
}

// Repeats the question after each wrong password and ends only with a match or a cancelled prompt.
// Cancelling puts the old number back and moves the focus to BtCancel, so the user is not held in
// the box.
bool TFModNF::senhaLiberacaoAceita(QLineEdit* Caixa, int Referencia)
{
    const QDate movimento = TSessao::getInstancia()->RetornaDataMovimento().date();
    for (;;) {
        QString senha;
        if (!FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), senha)) {
            BtCancel->setFocus();
            restaura(Caixa, Referencia);
            return false;
        }
        if (senhaLiberacao::confere(movimento, senha))
            return true;
        TMessageUtil::MostrarInformacao(QStringLiteral("Senha de Liberação incorreta!"));
    }
}

// The number may move 5 from its reference freely; further only with the
// release password of the movement date.
bool TFModNF::aceitaAlteracaoNumero(QLineEdit* Caixa, int Referencia, int Numero)
{
    // The subtraction is done in 64 bits so that distant values cannot overflow an int. With
    // reference 100, the numbers 95 to 105 pass without a question, while 94 and 106 lead to the
    // password.
    if (qAbs(qint64(Numero) - Referencia) <= 5)
        return true;
    if (!TMessageUtil::PerguntarPadraoNao(
            QStringLiteral("O sistema irá permitir que você altere apenas em 5 unidades o número da nota fiscal.\r"
                           "Caso necessite alterar acima deste valor, informe a senha de liberação."),
            QStringLiteral("Alteração do Número da Nota Fiscal"))) {
        restaura(Caixa, Referencia);
        return false;
    }
    return senhaLiberacaoAceita(Caixa, Referencia);
}

// The checks of a counter box on leaving it: a number, filled, and beyond
// the branch's highest invoice of the series (ordinary users) or not
// followed by an issued invoice (MESTRE and ADMIN).
bool TFModNF::conferirNumero(QLineEdit* Caixa, const QString& Serie, int& Referencia, QWidget* Destino)
{
    const bool serieUnica = Caixa == ENumerNf;
    const QString texto = Caixa->text().trimmed();
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O Número da nota fiscal não pode ficar em branco!"), Caixa);
        return false;
    }
    const auto numero = inteiroModNF(texto);
    if (!numero) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor Inválido."));
        restaura(Caixa, Referencia);
        return false;
    }
    // Leaving towards Cancel skips the invoice lookups and the password, and the reference is not
    // changed. Blank or invalid text has already been refused above, even on the way to Cancel.
    if (Destino == BtCancel)
        return true;
    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    if (!ehAdministrador()) {
        const int maior = controller_.UltimaNotaSerie(filial, Serie);
        // The same as maior > numero. If the highest invoice is 120, entering 119 is refused and
        // 120 is accepted, which is why the single-series message names maior - 1, here 119.
        if (maior >= *numero + 1) {
            // The series D text names the highest number itself.
            TMessageUtil::MostrarAlerta(
                (serieUnica ? QStringLiteral("O número da nota fiscal tem que ser maior que ") + QString::number(maior - 1)
                            : QStringLiteral("O número da nota fisca tem que ser maior que ") + QString::number(maior))
                + QStringLiteral("."));
            // The two boxes recover differently: the single-series number returns to its
            // reference, while the series D box is emptied and so must be filled before it passes
            // again.
            if (serieUnica)
                restaura(Caixa, Referencia);
            else
                Caixa->clear();
            Caixa->setFocus();
            return false;
        }
    } else if (controller_.ExisteNotaFiscal(filial, Serie, *numero + 1)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Já há uma nota fiscal com este número!"));
        restaura(Caixa, Referencia);
        Caixa->setFocus();
        return false;
    }
    // Only the single-series number is held to 5 units.
    if (serieUnica && !aceitaAlteracaoNumero(Caixa, Referencia, *numero))
        return false;
    // Referencia is the caller's member, passed by reference. From here on the accepted number is
    // the one that later refusals restore and that the next change is measured from.
    Referencia = *numero;
    return true;
}

// Runs the shared check for series "U". Its outcome also moves refNumNF_, which ENumerNFDExit and
// EdServicoExit leave alone.
bool TFModNF::ENumerNfExit(QWidget* Destino)
{
    return conferirNumero(ENumerNf, QStringLiteral("U"), refNumNF_, Destino);
}

bool TFModNF::ENumerNFDExit(QWidget* Destino)
{
    return conferirNumero(ENumerNFD, QStringLiteral("D"), refNumNFD_, Destino);
}

// The service number has no lookup of issued invoices, only the number test and the 5-unit rule.
// Blank text fails the number test too. refServico_ is not moved on acceptance, so the distance is
// measured from the value taken in showEvent.
bool TFModNF::EdServicoExit(QWidget* Destino)
{
    Q_UNUSED(Destino);
    const auto numero = inteiroModNF(EdServico->text());
    if (!numero) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor inválido!"));
        EdServico->clear();
        EdServico->setFocus();
        return false;
    }
    return aceitaAlteracaoNumero(EdServico, refServico_, *numero);
}

// The result is inverted compared with the other checks: true means the branch was refused and the
// caller must stop. A blank code is allowed and returns false. The code is brought to two places
// in the box itself before the lookup, so that form is the one saved.
bool TFModNF::ValidaEmpresa()
{
    if (CodEmpresa->text().trimmed().isEmpty())
        return false;
    CodEmpresa->setText(FStrZero(CodEmpresa->text().trimmed(), 2));
    if (controller_.ExisteFilial(CodEmpresa->text())) {
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(CodEmpresa->text()));
        return false;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Empresa não Cadastrada!"));
    CodEmpresa->clear();
    CodEmpresa->setFocus();
    return true;
}

// The manager release of the save: needed only where the installation asks
// for it (PARACAD.SOLICITASENHAALCADAPARAMETROS "S").
bool TFModNF::liberaParametro()
{
    if (paracad_->GetSolicitasenhaalcadaparametros() != QLatin1String("S"))
        return true;
    // The release dialog is reached through the registry so that this screen depends only on its
    // interface. If nothing is registered, the save is refused rather than let through.
    ILiberacaoParametro* liberacao = Registro<ILiberacaoParametro>::atual();
    if (!liberacao) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Rotina não implementada!"));
        return false;
    }
    return liberacao->SolicitaLiberacao(objectName(), true);
}

// Copies the widgets into the models first and only then saves them, followed by the values kept
// outside the models: the NFS-e switch, the per-branch flags and the user permissions. It does no
// validation; BtOkClick has to do that beforehand.
void TFModNF::gravarOpcoes()
{
    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    for (const TCaixaModNF& c : kCaixasModNF) {
        QCheckBox* caixa = Caixa(QLatin1String(c.nome));
        if (c.tabela == kParadivemp)
            continue;
        // Keeps the model untouched for columns this database lacks. The test names the two
        // columns instead of skipping all hidden boxes, since the kit boxes are hidden as well but
        // must be written.
        if (c.tabela == kParafat && caixa->isHidden() && (qstrcmp(c.coluna, "DESCONTOCAB") == 0
                                                         || qstrcmp(c.coluna, "PEDE2VENDEDORESNF") == 0))
            continue;
        gravarColunaModNF(classeDa(c.tabela), modeloDa(c.tabela), c.coluna,
                          valorCaixaModNF(caixa->isChecked(), c.gravacao));
    }
    parafat_->SetNumerdp(NumerDp->text().toInt());
    parafat_->SetDecimaisprecodignf(DecimaisPrecoDigNf->text().toInt());
    parafat_->SetCodempcxanf(CodEmpresa->text());
    // value returns an empty string for an index outside the list, so having no option selected
    // stores a blank instead of failing.
    parafat_->SetChecalimitecliente(kChecaLimite.value(ChecaLimiteCliente->ItemIndex()));
    if (rbAtrasoBloqueia->isChecked())
        parafat_->SetClienteatrasonf(1);
    else if (rbAtrasoAvisa->isChecked())
        parafat_->SetClienteatrasonf(2);
    else if (rbAtrasoPedeSenha->isChecked())
        parafat_->SetClienteatrasonf(3);
    // No widget feeds this field: each save sets it to "N", whatever was loaded.
    parafat_->SetEmitenfcpfcnpjinvalido(QStringLiteral("N"));

    paratlm_->SetPercmaxdescnf(PercMax->Value());
    paratlm_->SetDecimaisqtdedignf(DECIMAISQTDEDIGNF->text().toInt());
    // Without a selection the index is -1 and the stored action is kept. Otherwise one letter is
    // taken by position, for example index 3 gives "S".
    if (rgAcaoNFSemEstoque->ItemIndex() >= 0)
        paratlm_->SetAcaonfsemestoque(kAcoesSemEstoque.mid(rgAcaoNFSemEstoque->ItemIndex(), 1));
    paratlm_->SetTipobaixaestdigemnf(RgDataBaixaEstNF->ItemIndex());
    paratlm_->SetMostrainfcliente(RgInformacaoCliente->ItemIndex());
    paratlm_->SetImportapdvnf(ImportaPDVNF->ItemIndex());

    for (int i = 0; i < 9; ++i)
        gravarColunaModNF(&TParacad::staticMetaObject, paracad_.get(),
                          QStringLiteral("CAMPOLIVRENF%1").arg(i + 1).toLatin1(), ECampoLivreNF[i]->text());
    // The text is cut to 160 characters before it is trimmed, so leading spaces count towards the
    // limit and the stored message may be shorter.
    paranf_->SetMensagemnfst(MemoMsgNFST->toPlainText().left(160).trimmed());
    paranf_->SetPrecoDevolucaoCompras(rdgPrecoDevCompras->ItemIndex());

    TParaFatController::get()->Grava(*parafat_);
    TParaTlmController::get()->Grava(*paratlm_);
    parametros->GravaParacad(*paracad_);
    TParaNfController::get()->Grava(*paranf_);

    try {
        TParaNfseController::GravaParametroNFSe(
            ConexaoPrincipal(), filial, QString::fromLatin1(TParaNfseController::kPermiteAlterarISS),
            Caixa(QStringLiteral("chkPermiteAlterarAliqISS"))->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    } catch (const std::exception& e) {
        // The NFS-e switch failing leaves the rest of the save to go on.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }

    // These flags have no model to collect them, so each is saved by a call of its own for the
    // current branch, as 1 or 0.
    for (const TCaixaModNF& c : kCaixasModNF)
        if (c.tabela == kParadivemp)
            parametros->GravaParaDivEmp(filial, QLatin1String(c.coluna), QStringLiteral("I"),
                                        Caixa(QLatin1String(c.nome))->isChecked() ? 1 : 0);

    for (int i = 0; usuarios_ && i < usuarios_->Count(); ++i)
        usuarios_->GetItem(i)->SetLiberanfdevolucaocomdiferenca(
            frmSelecaoUsuarios->item(i)->checkState() == Qt::Checked ? 1 : 0);
    if (usuarios_)
        usuariosPermissaoNF::GravaDevolucaoComDiferenca(ConexaoPrincipal(), *usuarios_);
}

// Validates before anything is written: percentage, branch, then the manager release, which comes
// last so that nobody is asked to approve input that would be refused. The numbering is saved
// ahead of the options.
void TFModNF::BtOkClick()
{
    if (PercMax->Value() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Percentual máximo de desconto não pode ser negativo."));
        PercMax->SetValue(0);
        PercMax->setFocus();
        return;
    }
    // ValidaEmpresa may show a warning and move the focus. Raising the flag around it keeps
    // focoMudou from starting a counter check in the middle of the save.
    validando_ = true;
    const bool empresaRecusada = ValidaEmpresa();
    validando_ = false;
    if (empresaRecusada || !liberaParametro())
        return;

    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    const int numero = inteiroModNF(ENumerNf->text()).value_or(0);
    std::optional<int> servico;
    if (EdServico->isVisibleTo(this) && linhaNumeracao_)
        servico = inteiroModNF(EdServico->text()).value_or(0);
    std::optional<int> serieD;
    if (ENumerNFD->isVisibleTo(this))
        serieD = inteiroModNF(ENumerNFD->text()).value_or(0);
    controller_.GravaNumeracao(filial, numero, serieD, servico, geradorNaAbertura_);
    gravarOpcoes();

    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Efetuando qualquer mudança favor sair da tela de Configurações da NF e entrar novamente, \rpara que as "
        "mudanças surtam efeito!"));
    Fechar();
}

// Saves the list of users allowed to invoice immediately, independent of OK. An unchanged
// selection ends the method without a write.
void TFModNF::btPermFatuClick()
{
    const QString atuais = paratlm_->GetUsuariosfaturanf();
    QString resultado;
    TFDlgSelUsu::SelecionaUsuarios(ConexaoPrincipal(), QStringLiteral("Permissões Faturamento NF"), resultado, true,
                                   atuais);
    if (resultado == atuais)
        return;
    // A fresh row is fetched instead of saving paratlm_, so the write carries only the user list
    // and no other value from the screen's model.
    auto linha = TParaTlmController::get()->Busca();
    if (!linha)
        return;
    linha->SetUsuariosfaturanf(resultado);
    TParaTlmController::get()->Grava(*linha);
    // Saved at once: the screen's own copy follows, so OK keeps it.
    paratlm_->SetUsuariosfaturanf(resultado);
}

void TFModNF::BtnPrazosClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    TFPrazosnaogerarboletos::Executar(ConexaoPrincipal(), this);
}

void TFModNF::btnNumNFEClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    TFrmSeriesNfe::Executar(this);
}

// Also reached through F3 and through Enter in the search box; the last argument chooses the
// direction, true here for forward.
void TFModNF::BtnProximoClick()
{
    IPesquisaParametro::Pesquisar(this, edtPesquisaParametro->text(), true);
}

void TFModNF::BtnAnteriorClick()
{
    IPesquisaParametro::Pesquisar(this, edtPesquisaParametro->text(), false);
}

// Only explains the effect of ticking the option; nothing is changed or saved until OK.
void TFModNF::UsarDescMaxProdClick()
{
    if (Caixa(QStringLiteral("UsarDescMaxProd"))->isChecked())
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O preço digitado do produto menos o desconto do item agora não poderá\rresultar em um desconto maior que "
            "o liberado no cadastro de produtos,\rtomando como base o preço 1 da tabela.\rOs descontos do cabeçalho do "
            "pedido não são considerados, mas, você poderá\rdesligá-los, no campo \"Habilitar descontos\", nesta mesma "
            "tela."));
}

void TFModNF::GeraRecDtEntregaClick()
{
    if (Caixa(QStringLiteral("GeraRecDtEntrega"))->isChecked())
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "Atenção: ao escolher esta opção a data de emissão dos documentos a\rreceber será a data de entrega da nf. "
            "Isto poderá provocar problemas\rde comparação entre relatórios!\rDúvidas procurar o setor de suporte da "
            "QVD"));
}

// Keeps the rule that the multiple can be used only while the volume quantity is calculated
// automatically: switching the latter off clears the former as well as closing it. Used both for
// clicks and for the initial state.
void TFModNF::ckQuantidadeTranspClick()
{
    QCheckBox* multiplo = Caixa(QStringLiteral("chkCalcularMultiplo"));
    const bool transp = Caixa(QStringLiteral("ckQuantidadeTransp"))->isChecked();
    if (!transp)
        multiplo->setChecked(false);
    multiplo->setEnabled(transp);
}

// Asks for confirmation only when an invoice form was given and reports a sales return in
// progress. The answer becomes the new mark, so "no" unticks the box again; setChecked does not
// emit clicked, so the method is not re-entered.
void TFModNF::chkDevVendaPorItemClick()
{
    QCheckBox* porItem = Caixa(QStringLiteral("chkDevVendaPorItem"));
    QCheckBox* desconto = Caixa(QStringLiteral("chkConsideraDescontoDevolucao"));
    if (porItem->isChecked() && formulario_) {
        const auto devolucao = formulario_->OperacaoDevolucaoVenda();
        if (devolucao && *devolucao)
            porItem->setChecked(TMessageUtil::Perguntar(QStringLiteral(
                "Para este tipo de devolução só será possível gerar crédito para o cliente. Deseja ativar?")));
    }
    // Evaluated after the question, since the answer may have changed the mark. Without returns by
    // item the discount option is closed and cleared.
    desconto->setEnabled(porItem->isChecked());
    if (!porItem->isChecked())
        desconto->setChecked(false);
}

void TFModNF::chkUsuaDevolNfClick()
{
    const Qt::CheckState marca = chkUsuaDevolNf->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < frmSelecaoUsuarios->count(); ++i)
        frmSelecaoUsuarios->item(i)->setCheckState(marca);
}

// Gives Enter a meaning that depends on the focused widget. Where the key is used up here, Tecla
// is set to 0 and false is returned; the remaining cases go to the base class.
bool TFModNF::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == MemoMsgNFST)
        return true;  // a new line of the message
    if (foco == edtPesquisaParametro) {
        BtnProximoClick();
        Tecla = 0;
        return false;
    }
    // A true result means the branch was refused, so the key is swallowed and the cursor stays in
    // the emptied code box. An accepted or blank code falls through to the usual Enter handling.
    if (foco == CodEmpresa && ValidaEmpresa()) {
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFModNF::TeclaEsc(int& Tecla)
{
    // In the branch fields Esc clears the choice instead of reaching the base class. A later OK
    // then stores a blank branch code.
    if (focusWidget() == MostraEmpresa || focusWidget() == CodEmpresa) {
        CodEmpresa->clear();
        MostraEmpresa->setCurrentIndex(-1);
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEsc(Tecla);
}

// Keyboard counterpart of BtnAnterior. Clearing Tecla and returning false marks the key as used.
bool TFModNF::TeclaF2(int& Tecla)
{
    BtnAnteriorClick();
    Tecla = 0;
    return false;
}

bool TFModNF::TeclaF3(int& Tecla)
{
    BtnProximoClick();
    Tecla = 0;
    return false;
}

// Ends the screen's use of shared objects before the base class handles the close.
void TFModNF::closeEvent(QCloseEvent* Evento)
{
    // Not lowered again: focus changes caused by closing must not start a counter check with its
    // messages on a screen that is going away.
    validando_ = true;
    // The search helper is told to let go of this screen while it still exists. It is optional,
    // hence the test of the registry entry.
    if (IPesquisaParametro* p = Registro<IPesquisaParametro>::atual())
        p->Liberar(this);
    TParametrosBO::destruirInstancia();
    TFrmBasico::closeEvent(Evento);
}
