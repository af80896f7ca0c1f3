#include "printing/screens/ftab_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/screens/ftab_serv.h"
#include "rotinas/fiscal/funcoes_nfe.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

const QString kLinhasEntreNF = QStringLiteral("Linhas Entre NF");
const QString kQtdLinhasAdic = QStringLiteral("Qtd. Linhas Adic.");
const QString kQtdColunasAdic = QStringLiteral("Qtd. Colunas Adic.");
const QString kLinhaPeso = QStringLiteral("Linha Peso/Adic.");
const QString kFormContinuo = QStringLiteral("Formulario Continuo");
const QString kAgrupaGrades = QStringLiteral("Agrupa Grades");
const QString kSubtotalICMS = QStringLiteral("SubTotalizar ICMS");
const QString kNotaUnica = QStringLiteral("Gera Nota Unica");
const QString kServicos = QStringLiteral("Serviços");

}  // namespace

TFTabNF::TFTabNF(TCustomConnection* Banco, QWidget* Pai)
    : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, TPerfilEditorTabulacao::NotaFiscal()), Pai)
{
    setObjectName(QStringLiteral("FTabNf"));
    QWidget* area = AreaConfiguracoes;
    auto* numeros = new QFormLayout;
    EdQtdItens = CriaNumero(area, QStringLiteral("EdQtdItens"), 3);
    EdLinhasEntreNF = CriaNumero(area, QStringLiteral("EdLinhasEntreNF"), 3);
    EdQtdLinhasAdic = CriaNumero(area, QStringLiteral("EdQtdLinhasAdic"), 3);
    EdQtdColunasAdic = CriaNumero(area, QStringLiteral("EdQtdColunasAdic"), 3);
    EdLinhaPeso = CriaNumero(area, QStringLiteral("EdLinhaPeso"), 3);
    numeros->addRow(tabulacao::QtdItens, EdQtdItens);
    numeros->addRow(QStringLiteral("Linhas Entre NF"), EdLinhasEntreNF);
    numeros->addRow(QStringLiteral("Qtd. Linhas Adic."), EdQtdLinhasAdic);
    numeros->addRow(QStringLiteral("Qtd. Colunas Adic."), EdQtdColunasAdic);
    numeros->addRow(QStringLiteral("Linha Peso/Adic."), EdLinhaPeso);
    LayoutConfiguracoes->addLayout(numeros);

    CkFormContinuo = CriaCaixa(area, QStringLiteral("CkFormContinuo"), QStringLiteral("Formulário Contínuo"));
    LayoutConfiguracoes->addWidget(CkFormContinuo);
    CriaOrdemImpressao(QStringLiteral("Ordem de Impressão do Pedido"));
    CkValorUnitDesc = CriaCaixa(area, QStringLiteral("CkValorUnitDesc"), QStringLiteral("Valor Unitário sem Desconto"));
    CkTotalItemDesc = CriaCaixa(area, QStringLiteral("CkTotalItemDesc"), QStringLiteral("Total Item sem Desconto"));
    CkAgrupaGrades = CriaCaixa(area, QStringLiteral("CkAgrupaGrades"), QStringLiteral("Agrupar Grades na NF Normal"));
    LayoutConfiguracoes->addWidget(CkValorUnitDesc);
    LayoutConfiguracoes->addWidget(CkTotalItemDesc);
    LayoutConfiguracoes->addWidget(CkAgrupaGrades);
    auto* subtotal = new QHBoxLayout;
    CbSubtotalICMS = CriaCaixa(area, QStringLiteral("CbSubtotalICMS"), QStringLiteral("Subtotalizar itens por aliq. ICMS"));
    EdColunaSubtotal = CriaNumero(area, QStringLiteral("EdColunaSubtotal"), 3);
    EdColunaSubtotal->setToolTip(QStringLiteral("Coluna em que será impresso o texto \"Sub Total\""));
    EdColunaSubtotal->setEnabled(false);
    subtotal->addWidget(CbSubtotalICMS);
    subtotal->addWidget(EdColunaSubtotal);
    LayoutConfiguracoes->addLayout(subtotal);
    ckNotaUnica = CriaCaixa(area, QStringLiteral("ckNotaUnica"), QStringLiteral("Nota Única p/Todos os Campos"));
    LayoutConfiguracoes->addWidget(ckNotaUnica);
    btTabServicos = new QPushButton(QStringLiteral("&Tabulação de Serviços"), area);
    btTabServicos->setObjectName(QStringLiteral("btTabServicos"));
    btTabServicos->setAutoDefault(false);
    btTabServicos->hide();
    LayoutConfiguracoes->addWidget(btTabServicos);

    connect(CbSubtotalICMS, &QCheckBox::clicked, this, [this] { CbSubtotalICMSClick(); });
    connect(ckNotaUnica, &QCheckBox::clicked, this, [this] { ckNotaUnicaClick(); });
    connect(btTabServicos, &QPushButton::clicked, this, [this] { btTabServicosClick(); });
    FormCreate();
}

// ------------------------------------------------------------- fixed rows

void TFTabNF::PGravaCampoFixo(const QString& Nome, const QString& Flag, int Coluna, int Valor)
{
    Editor().GravarCampoFixo(Nome, TLinhaTabulacao::Sim(Flag), Valor, Coluna);
}

bool TFTabNF::FLeCampoBooleanoFixo(const QString& Nome)
{
    return Editor().LigadoFixo(Nome);
}

int TFTabNF::FLeColunaCampoFixo(const QString& Nome)
{
    return Editor().ColunaFixo(Nome);
}

void TFTabNF::ChecaCamposFixos()
{
    Editor().CriarCampoFixo(tabulacao::QtdItens, {});
    for (const QString& nome : {kLinhasEntreNF, kQtdLinhasAdic, kQtdColunasAdic, kLinhaPeso, kFormContinuo,
                                tabulacao::OrdemImpressao, tabulacao::ValorUnitarioDesc, tabulacao::TotalItemDesc})
        Editor().CriarCampoFixo(nome, TLinhaTabulacao::SN(false));
}

bool TFTabNF::FVerificaLimiteCampos()
{
    if (Editor().Impressos().size() < TEditorTabulacao::MaximoCampos)
        return true;
    TMessageUtil::MostrarAlerta(Perfil().Textos.Limite);
    return false;
}

bool TFTabNF::FExisteOperacaoBaseReduzida()
{
    return TParametrosBO::getInstancia(ConexaoPrincipal())->ExisteOperacaoBaseReduzida();
}

void TFTabNF::CriaCamposFixos()
{
    TSQLConnection* cn = ConexaoPrincipal();
    eletronica_ = TFuncoesNFe::UtilizaNFe(cn) || TFuncoesNFe::UtilizaNFSe(cn);
    if (eletronica_)
        PGravaCampoFixo(kNotaUnica, QStringLiteral("S"), 0, 0);
    ChecaCamposFixos();
    ckNotaUnica->setChecked(FLeCampoBooleanoFixo(kNotaUnica));
    ckNotaUnica->setEnabled(!eletronica_);
    ckNotaUnicaClick();
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    CkAgrupaGrades->setVisible(parafat && parafat->GetControlegrade() == QLatin1String("S"));
}

// --------------------------------------------------------------- settings

void TFTabNF::LeConfiguracoes()
{
    EdQtdItens->SetValue(Editor().ValorFixo(tabulacao::QtdItens));
    EdLinhasEntreNF->SetValue(Editor().ValorFixo(kLinhasEntreNF));
    EdQtdLinhasAdic->SetValue(Editor().ValorFixo(kQtdLinhasAdic));
    EdQtdColunasAdic->SetValue(Editor().ValorFixo(kQtdColunasAdic));
    EdLinhaPeso->SetValue(Editor().ValorFixo(kLinhaPeso));
    CkFormContinuo->setChecked(FLeCampoBooleanoFixo(kFormContinuo));
    btTabServicos->setVisible(Editor().Impressos().contains(kServicos));
}

void TFTabNF::LeConfiguracoesLigadas()
{
    CkFormContinuo->setChecked(FLeCampoBooleanoFixo(kFormContinuo));
    CkAgrupaGrades->setChecked(FLeCampoBooleanoFixo(kAgrupaGrades));
    CbSubtotalICMS->setChecked(FLeCampoBooleanoFixo(kSubtotalICMS));
    EdColunaSubtotal->SetValue(FLeColunaCampoFixo(kSubtotalICMS));
    EdColunaSubtotal->setEnabled(CbSubtotalICMS->isChecked());
    ckNotaUnica->setChecked(FLeCampoBooleanoFixo(kNotaUnica));
    ckNotaUnicaClick();
    CkValorUnitDesc->setChecked(FLeCampoBooleanoFixo(tabulacao::ValorUnitarioDesc));
    CkTotalItemDesc->setChecked(FLeCampoBooleanoFixo(tabulacao::TotalItemDesc));
}

void TFTabNF::ckNotaUnicaClick()
{
    CkOpcaoExtra->setVisible(ckNotaUnica->isChecked());
    LbOpcaoExtra->setVisible(ckNotaUnica->isChecked());
}

void TFTabNF::CbSubtotalICMSClick()
{
    EdColunaSubtotal->setEnabled(CbSubtotalICMS->isChecked());
    if (!CbSubtotalICMS->isChecked())
        EdColunaSubtotal->SetValue(0);
}

// ----------------------------------------------------------------- accept

void TFTabNF::GravaCamposFixos()
{
    GravaOrdemImpressao();
    const QString nao = TLinhaTabulacao::SN(false);
    PGravaCampoFixo(tabulacao::QtdItens, nao, 0, Inteiro(EdQtdItens));
    PGravaCampoFixo(kLinhasEntreNF, nao, 0, Inteiro(EdLinhasEntreNF));
    PGravaCampoFixo(kQtdLinhasAdic, nao, 0, Inteiro(EdQtdLinhasAdic));
    PGravaCampoFixo(kQtdColunasAdic, nao, 0, Inteiro(EdQtdColunasAdic));
    PGravaCampoFixo(kLinhaPeso, nao, 0, Inteiro(EdLinhaPeso));
    const auto sn = [](const QCheckBox* c) { return TLinhaTabulacao::SN(c->isChecked()); };
    PGravaCampoFixo(kFormContinuo, sn(CkFormContinuo), 0, 0);
    PGravaCampoFixo(tabulacao::ValorUnitarioDesc, sn(CkValorUnitDesc), 0, 0);
    PGravaCampoFixo(tabulacao::TotalItemDesc, sn(CkTotalItemDesc), 0, 0);
    PGravaCampoFixo(kAgrupaGrades, sn(CkAgrupaGrades), 0, 0);
    PGravaCampoFixo(kSubtotalICMS, sn(CbSubtotalICMS), Inteiro(EdColunaSubtotal), 0);
    PGravaCampoFixo(kNotaUnica, sn(ckNotaUnica), 0, 0);
}

void TFTabNF::PGravaTabulacao()
{
    AceitaGrade();
}

void TFTabNF::BtAceitaClick()
{
    const bool notaUnica = ckNotaUnica->isChecked();
    bool segue = false;
    protegido([&] {
        segue = notaUnica || !FExisteOperacaoBaseReduzida()
                || TMessageUtil::Confirmar(
                    QStringLiteral("Existem operações com o parâmetro \"Gerar desconto na redução da base de ICMS\" "
                                   "habilitado.\r"
                                   "Para prosseguir com a alteração o sistema terá que  desabilitar este parâmetro "
                                   "em todas as operações.\r"
                                   "Deseja continuar?"));
    });
    if (!segue)
        return;
    try {
        PGravaTabulacao();
        // Several invoices cannot print the discount of the reduced base:
        // it goes from the billing parameters and every operation type.
        if (!notaUnica)
            TParametrosBO::getInstancia(ConexaoPrincipal())->DesabilitaIcmsBaseReduzida();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar a tabulação: \rMotivo:") + MensagemDe(e));
        return;
    }
    ConcluiAceite();
}

// ------------------------------------------------------- service lines

void TFTabNF::btTabServicosClick()
{
    if (!servicos_)
        servicos_ = new TFTabServ(Editor().Conexao(), this);
    servicos_->setWindowFlags(Qt::Dialog);
    servicos_->DefinirNotaUnica(ckNotaUnica->isChecked());
    servicos_->DefinirNivelAcesso(NivelAcesso());
    dialogoModal::executar(*servicos_);
}

// ---------------------------------------------------------- memory fields

QStringList TFTabNF::CamposMemoria() const
{
    static const QList<QPair<QString, QString>> campos = [] {
        QList<QPair<QString, QString>> l{
            {QStringLiteral("ANVISA"), QStringLiteral("Campos livres do cadastro do produto")},
            {QStringLiteral("CAMPOLIVRExx"),
             QStringLiteral("Imprime qualquer texto armazenado em Rótulo (xx são 2 carac. quaisquer)")},
            {QStringLiteral("CGC/CPF Formatado"), QStringLiteral("CNPJ/CPF do cliente formatado")},
            {QStringLiteral("Cidade Cobrança"), QStringLiteral("Cidade de cobrança do cliente")},
            {QStringLiteral("Cidade de Entrega"), QStringLiteral("Cidade de entrega do cliente")},
            {QStringLiteral("Código Especial"), QStringLiteral("Código do produto para o SUS")},
            {QStringLiteral("Nome Especial"), QStringLiteral("Descrição do produto para o SUS")},
            {QStringLiteral("Codigo Especifico Prod."),
             QStringLiteral("Código do produto específico do cliente ou da sua classificação")},
            {QStringLiteral("Descricao Especifica"),
             QStringLiteral("Descrição do produto específica do cliente ou da sua classificação")},
            {QStringLiteral("Data do Movimento"), QStringLiteral("Data do movimento informada no login")},
            {QStringLiteral("Desconto % Total"), QStringLiteral("Percentual de desconto total")},
            {QStringLiteral("Descricao Alterada"), QStringLiteral("Descrição alterada no faturamento de vários pedidos")},
            {QStringLiteral("Referencia Alterada"),
             QStringLiteral("Referência alterada no faturamento de vários pedidos")},
            {QStringLiteral("Descricao Avulsa"), QStringLiteral("Descrição avulsa do produto")},
            {QStringLiteral("Forma de Pagamento"), QStringLiteral("Forma de pagamento (somente no segundo módulo de vendas)")},
            {QStringLiteral("Frete A Pagar"), QStringLiteral("Frete a pagar")},
            {QStringLiteral("Frete Autônomo"), QStringLiteral("Frete autônomo")},
            {QStringLiteral("Frete Pago"), QStringLiteral("Frete pago")},
            {QStringLiteral("Grade"), QStringLiteral("Grade do produto")},
            {QStringLiteral("Lote Simples"), QStringLiteral("Lote do produto")},
            {QStringLiteral("Lote Simples/Quant."), QStringLiteral("Lote do produto e sua quantidade")},
            {QStringLiteral("Número de Lote"), QStringLiteral("Números de lote do produto")},
            {QStringLiteral("Número de Séries"), QStringLiteral("Números de série do produto")},
            {QStringLiteral("Numero Nota Fiscal"), QStringLiteral("Número da nota fiscal")},
            {QStringLiteral("Numero Nota Fiscal 2"), QStringLiteral("Número da nota fiscal (segunda posição)")},
            {QStringLiteral("Prazo de Pagamento"),
             QStringLiteral("Prazo de pagamento, ou as parcelas quando não houver prazo")},
            {QStringLiteral("Prazo Tratando Vazio"), QStringLiteral("Prazo de pagamento quando informado, senão em branco")},
            {QStringLiteral("Qtd. Colunas Adic."), QStringLiteral("Quantidade de colunas das linhas adicionais")},
            {QStringLiteral("Sequencia da Nota"), QStringLiteral("Número da página quando uma nota leva todos os campos")},
            {QStringLiteral("Serviços"), QStringLiteral("Linhas de serviços (Tabulação de Serviços)")},
            {QStringLiteral("Tamanho Obs"), QStringLiteral("Quantidade máxima de caracteres da observação")},
            {QStringLiteral("Total Desc Servico"), QStringLiteral("Total de desconto dos produtos do tipo serviço")},
            {QStringLiteral("Total Desc Venda"), QStringLiteral("Total de desconto dos demais produtos")},
            {QStringLiteral("Total Item"), QStringLiteral("Total do item")},
            {QStringLiteral("Total Peso"), QStringLiteral("Peso total")},
            {QStringLiteral("Total Quantidade"), QStringLiteral("Quantidade total")},
            {QStringLiteral("Total Vlr Servico"), QStringLiteral("Valor total dos produtos do tipo serviço")},
            {QStringLiteral("Total Vlr Venda"), QStringLiteral("Valor total dos demais produtos")},
            {QStringLiteral("Valor dos Produtos"), QStringLiteral("Valor dos produtos")},
            {QStringLiteral("Valor Produtos+Desc"), QStringLiteral("Valor dos produtos com os descontos somados")},
            {QStringLiteral("X da Entrada"), QStringLiteral("X quando a nota é de entrada")},
            {QStringLiteral("X da Saída"), QStringLiteral("X quando a nota é de saída")},
            {QStringLiteral("X de Servico"), QStringLiteral("X quando a nota é de serviços")},
        };
        for (int i = 1; i <= 3; ++i)
            l.append({QStringLiteral("Extenso %1").arg(i), QStringLiteral("Linha %1 do valor por extenso").arg(i)});
        for (int i = 1; i <= 8; ++i)
            l.append({QStringLiteral("Linha Adicional %1").arg(i), QStringLiteral("Linha adicional %1").arg(i)});
        for (int i = 1; i <= 10; ++i) {
            l.append({QStringLiteral("Numero Duplicata %1").arg(i), QStringLiteral("Número da parcela %1").arg(i)});
            l.append({QStringLiteral("Valor %1").arg(i), QStringLiteral("Valor da parcela %1").arg(i)});
            l.append({QStringLiteral("Vencimento %1").arg(i), QStringLiteral("Vencimento da parcela %1").arg(i)});
        }
        return l;
    }();
    QStringList entradas;
    for (const auto& [nome, descricao] : campos)
        entradas << EntradaCampoMemoria(nome, descricao);
    return entradas;
}
