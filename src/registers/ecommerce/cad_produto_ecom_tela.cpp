#include "registers/ecommerce/cad_produto_ecom_tela.h"

#include "core/conexao/transacao_cadastro.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "model/produto/tabelas/subgrup_dao.h"
#include "printing/print_fast.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Values at or below this count as zero.
constexpr double kCadProdEcomZero = 0.001;
// Entries each SKU text names at most.
constexpr int kCadProdEcomMaxSKUs = 10;

}  // namespace

TCadProdutoEComTela::TCadProdutoEComTela(TSQLConnection* Conexao)
    : conexao_(Conexao), dmProduto_(Conexao), dmCaracte_(Conexao), produto_(std::make_unique<TProdutoECom>()),
      listagem_(std::make_unique<TClientDataSet>())
{
    const struct {
        const char* nome;
        const char* titulo;
    } campos[] = {{"CodProd", "Código"},       {"CodProdPai", "Código Pai"},
                  {"RefFabricante", "Referência"}, {"Descricao", "Descrição"},
                  {"CodGrupo", ""},              {"CodSubGrupo", ""},
                  {"CodFabric", ""},             {"PrecoPor", "Preço Por"},
                  {"PrecoCheio", "Preço Cheio"}, {"TituloProd", "Título"},
                  {"Modelo", "Modelo"}};
    for (const auto& c : campos)
        listagem_->AddField(QString::fromLatin1(c.nome)).DisplayLabel = QString::fromUtf8(c.titulo);
    listagem_->CreateDataSet();
}

TCadProdutoEComTela::~TCadProdutoEComTela() = default;

// ---------------------------------------------------------------- checks

QString TCadProdutoEComTela::ChecaPrecoPor(double PrecoPor, double PrecoCheio)
{
    if (PrecoPor <= kCadProdEcomZero)
        return u"\"Preço Por\" não pode ser zero."_s;
    if (PrecoCheio > kCadProdEcomZero && PrecoPor > PrecoCheio)
        return u"\"Preço Por\" não pode ser superior ao \"Preço Cheio\"."_s;
    return {};
}

QString TCadProdutoEComTela::ChecaPrecoCheio(double PrecoCheio)
{
    return PrecoCheio <= kCadProdEcomZero ? u"\"Preço Cheio\" não pode ser zero."_s : QString();
}

QString TCadProdutoEComTela::ChecaTipoProdWeb(double Valor)
{
    return Valor > 0 && Valor <= 4 ? QString() : u"Tipo de produto inválido."_s;
}

QString TCadProdutoEComTela::ChecaPresente(double Valor)
{
    return Valor > 0 && Valor <= 2 ? QString() : u"Tipo de presente inválido."_s;
}

QString TCadProdutoEComTela::ChecaPeso(double Valor)
{
    return Valor <= kCadProdEcomZero ? u"Peso não pode ser zero."_s : QString();
}

QString TCadProdutoEComTela::ChecaNaoNegativo(const QString& Nome, double Valor)
{
    return Valor < 0 ? u"%1 não pode ser inferior a zero."_s.arg(Nome) : QString();
}

TTipoProdWeb TCadProdutoEComTela::TipoProdWebDe(double Valor)
{
    const int tipo = static_cast<int>(std::trunc(Valor));
    if (tipo < 1 || tipo > 4)
        throw Exception(u"Tipo de produto web desconhecido: %1"_s.arg(tipo));
    return static_cast<TTipoProdWeb>(tipo);
}

TPresente TCadProdutoEComTela::PresenteDe(double Valor)
{
    const int tipo = static_cast<int>(std::trunc(Valor));
    if (tipo < 1 || tipo > 2)
        throw Exception(u"Tipo de produto presente desconhecido: %1"_s.arg(tipo));
    return static_cast<TPresente>(tipo);
}

// ---------------------------------------------------------------- loading

void TCadProdutoEComTela::Carrega(const QString& CodProd)
{
    auto novo = std::make_unique<TProdutoECom>();
    dmProduto_.CarregaProdutoECom(CodProd, *novo);
    produto_ = std::move(novo);
}

void TCadProdutoEComTela::CarregaCaracteristicasDoProduto(const QString& CodProd)
{
    dmCaracte_.ListaDadosDoProduto(CodProd, caracteristicas_, false);
}

void TCadProdutoEComTela::CarregaCaracteristicasDoGrupo(const QString& CodGrupo, const QString& CodProd)
{
    dmCaracte_.ListaDadosDoGrupo(CodGrupo, CodProd, false, caracteristicas_);
}

QString TCadProdutoEComTela::CodigoRaiz() const
{
    const QString pai = produto_->SKUProprio.CodProdPai.trimmed();
    return pai.isEmpty() ? produto_->DadosReferencia.CodProd : pai;
}

void TCadProdutoEComTela::CarregaFamilia()
{
    dmProduto_.CarregaListaSKU(CodigoRaiz(), skus_);
}

// ---------------------------------------------------------------- saving

void TCadProdutoEComTela::GravaDados(IVisaoCadProdutoECom& Visao)
{
    TProdutoECom& p = *produto_;
    Visao.LeCampos(p);
    const QString codigo = p.DadosReferencia.CodProd;
    Visao.LeCaracteristicas(codigo, p.DadosReferencia.CodGrupo, caracteristicas_);
    const bool comSKU = Visao.PaginaSKUVisivel();
    if (comSKU) {
        // The family as stored, the table's rows written over it.
        CarregaFamilia();
        Visao.LeSKUs(skus_);
    }

    dmProduto_.GravaProdutoECom(p);
    dmCaracte_.GravaDados(codigo, caracteristicas_);
    if (comSKU) {
        if (TInformacaoSKU* proprio = skus_.Busca(codigo))
            proprio->TemDadosECommerce = true;
        dmProduto_.GravaListaSKU(skus_);
        if (!p.DadosReferencia.AtivoECom && dmProduto_.TemFilhos(codigo))
            for (int i = 0; i < skus_.Quantidade(); ++i)
                dmProduto_.DesativaECommerce(skus_.Item(i).CodProd);
    }
    dmProduto_.AtualizaReplicacao(p);
}

QString TCadProdutoEComTela::Salva(IVisaoCadProdutoECom& Visao, const QString& Opcao)
{
    TTransacaoCadastro(false, conexao_).Executar([&] { GravaDados(Visao); });
    return MensagemGravacao(produto_->DadosReferencia.CodProd, Opcao, skus_);
}

QString TCadProdutoEComTela::MensagemGravacao(const QString& CodProd, const QString& Opcao,
                                              const TListaInformacaoSKU& SKUs)
{
    const QString palavra = Opcao == u"A"_s ? u"atualizados"_s : u"incluídos"_s;
    if (SKUs.Quantidade() <= 1)
        return u"Dados de e-commerce do produto %1 %2 com sucesso."_s.arg(CodProd, palavra);
    QStringList atualizados;
    QStringList incluidos;
    for (int i = 0; i < SKUs.Quantidade(); ++i) {
        const TInformacaoSKU& s = SKUs.Item(i);
        QStringList& destino = s.TemDadosECommerce ? atualizados : incluidos;
        if (destino.size() < kCadProdEcomMaxSKUs)
            destino << u"%1 (%2)"_s.arg(s.CodProd, s.RefFabricante);
    }
    auto texto = [](const QStringList& Itens, const QString& Prefixo) {
        if (Itens.isEmpty())
            return QString();
        QString t = Prefixo + Itens.join(u", "_s);
        if (Itens.size() >= kCadProdEcomMaxSKUs)
            t += u", etc."_s;
        return t;
    };
    return u"Dados de e-commerce do produto %1 %2 com sucesso.%3%4"_s.arg(
        CodProd, palavra, texto(atualizados, u"\rSKU's atualizados: "_s), texto(incluidos, u"\rSKU's incluídos: "_s));
}

// ---------------------------------------------------------------- deleting

bool TCadProdutoEComTela::ExcluiRegistro(const QString& CodProd)
{
    if (!TMessageUtil::Perguntar(u"Deseja excluir os dados de E-Commerce deste produto?"_s))
        return false;
    // The warning is told before the transaction starts: no transaction
    // waits on the user.
    const bool temFilhos = dmProduto_.TemFilhos(CodProd);
    if (temFilhos)
        TMessageUtil::MostrarInformacao(u"Esse produto possui filhos. Será efetuada apenas uma desativação."_s);
    TTransacaoCadastro(false, conexao_).Executar([&] {
        if (temFilhos) {
            dmProduto_.DesativaProduto(CodProd);
        } else {
            dmCaracte_.ExcluiDadosDoProduto(CodProd);
            dmProduto_.ExcluiDadosECommerce(CodProd);
        }
    });
    return true;
}

bool TCadProdutoEComTela::ExcluiNoECommerce(const QString& CodProd)
{
    if (!TMessageUtil::Perguntar(u"Deseja excluir este produto do sistema de E-Commerce?"_s))
        return false;
    TTransacaoCadastro(false, conexao_).Executar([&] { dmProduto_.MarcaExclusaoRemota(CodProd); });
    return true;
}

// ---------------------------------------------------------------- listing

void TCadProdutoEComTela::FiltraListagem(const QString& Filtro)
{
    listagem_->Close();
    listagem_->CreateDataSet();
    dmProduto_.PesquisaProdutos(Filtro.trimmed().toUpper(), *listagem_);
    listagem_->First();
}

QString TCadProdutoEComTela::TituloLista()
{
    return u"CARACTERISTICAS DE PRODUTOS PARA E-COMMERCE"_s;
}

QString TCadProdutoEComTela::ColunasLista()
{
    return u"CODIGO,000;COD. PAI,010;REFERENCIA,020;DESCRICAO,042;GRUPO,064;SUBGR,070;FABR.,076;PR. POR,088;"
           "PR. CHEIO,100;TITULO,112;MODELO,140"_s;
}

void TCadProdutoEComTela::ImprimeLista(TPrintFast& Relatorio)
{
    TClientDataSet& l = *listagem_;
    auto campo = [&l](const char* Nome) { return l.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); };
    auto numero = [&l, &Relatorio](const char* Nome) {
        QString texto;
        Relatorio.FormataNumero(u"###,##0.00"_s, texto, l.FieldByName(QString::fromLatin1(Nome)).AsFloat());
        return texto;
    };
    for (l.First(); !l.Eof(); l.Next()) {
        Relatorio.ImprimeTexto(QString(), campo("CodProd"), 0, false);
        Relatorio.ImprimeTexto(QString(), campo("CodProdPai"), 10, false);
        Relatorio.ImprimeTexto(QString(), campo("RefFabricante"), 20, false);
        Relatorio.ImprimeTexto(QString(), campo("Descricao").left(20), 42, false);
        Relatorio.ImprimeTexto(QString(), campo("CodGrupo"), 64, false);
        Relatorio.ImprimeTexto(QString(), campo("CodSubGrupo"), 70, false);
        Relatorio.ImprimeTexto(QString(), campo("CodFabric"), 76, false);
        Relatorio.ImprimeTexto(QString(), numero("PrecoPor"), 88, false);
        Relatorio.ImprimeTexto(QString(), numero("PrecoCheio"), 100, false);
        Relatorio.ImprimeTexto(QString(), campo("TituloProd").left(26), 112, false);
        Relatorio.ImprimeTexto(QString(), campo("Modelo").left(20), 140, true);
    }
}

// ---------------------------------------------------------------- lookups

std::optional<QString> TCadProdutoEComTela::DescricaoGrupo(const QString& CodGrupo)
{
    const auto g = TGruprodDao(conexao_).RetornaGruprod(CodGrupo);
    if (!g)
        return std::nullopt;
    return g->GetDescricao().trimmed();
}

QList<QPair<QString, QString>> TCadProdutoEComTela::SubgruposDoGrupo(const QString& CodGrupo)
{
    TSubgrupDao dao(conexao_);
    QList<QPair<QString, QString>> r;
    for (const QString& codigo : dao.CodigosDoGrupo(CodGrupo)) {
        const auto s = dao.RetornaSubgrup(CodGrupo, codigo);
        r.append({codigo.trimmed(), s ? s->GetDescricao().trimmed() : QString()});
    }
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return r;
}

QString TCadProdutoEComTela::DescricaoFabricante(const QString& CodFabric)
{
    return TCadfabrDao(conexao_).RetornaDescricao(CodFabric);
}

bool TCadProdutoEComTela::ExisteFabricante(const QString& CodFabric)
{
    return TCadfabrDao(conexao_).RetornaCadfabr(CodFabric) != nullptr;
}
