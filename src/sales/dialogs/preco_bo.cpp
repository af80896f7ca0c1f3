/*
 * Works out product prices from the product, its grade, its stock row and the settings.
 * RetornaPreco gathers them all in one TPreco; RetornaPrecoAtual and RetornaPrecoTipoVenda pick
 * one figure from it by different rules, and RetornaPrecoUnidade falls back on RetornaPrecoAtual
 * when the unit has no price of its own. RetornaPrecoEspecial reads no table and searches only the
 * list it is given. The data readers are made on first use and kept for the life of the object.
 */
#include "sales/dialogs/preco_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precosespeciais.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The failure of a price operation: its own text, the cause and its class.
[[noreturn]] void falharCom(const QString& Texto, const std::exception& e)
{
    // Nested calls stack their texts: a failure in RetornaPreco reached through RetornaPrecoAtual
    // carries the outer text, then the inner one with the original message and class name.
    throw Exception(Texto + MensagemDe(e) + u'\r' + NomeClasseDe(e));
}

}  // namespace

bool TPrecoPromEsp::EmVigencia() const
{
    try {
        if (!dataInicio_.isValid() || !dataFim_.isValid())
            return false;
        const QDate hoje = relogio::hoje();
        // Only the dates are compared, so a period whose last day is stored as midnight still
        // holds through that whole day.
        return dataInicio_.date() <= hoje && hoje <= dataFim_.date();
    } catch (const std::exception& e) {
        falharCom(u"Houve um problema ao verificar se o preço promocional está no período vigente.\r"_s, e);
    }
}

TPrecoBO::TPrecoBO(TSQLConnection* Conexao, const QString& CodEmpresa, int Origem)
    : conexao_(Conexao), codEmpresa_(CodEmpresa), origem_(Origem)
{
}

// Defined here because the header only forward declares the reader classes, and unique_ptr needs
// their full types to destroy them.
TPrecoBO::~TPrecoBO() = default;

// Made at the first call and then reused, as are the two readers below; all of them work on the
// connection given to the constructor.
grades::TProdgradeDaoImpl& TPrecoBO::grades()
{
    if (!grades_)
        grades_ = std::make_unique<grades::TProdgradeDaoImpl>(conexao_);
    return *grades_;
}

TTipovendaDao& TPrecoBO::tipos()
{
    if (!tipos_)
        tipos_ = std::make_unique<TTipovendaDao>(conexao_);
    return *tipos_;
}

TProdunidDao& TPrecoBO::unidades()
{
    if (!unidades_)
        unidades_ = std::make_unique<TProdunidDao>(conexao_);
    return *unidades_;
}

void TPrecoBO::Registrar()
{
    // The connection is fetched each time the factory runs, not when it is registered.
    Registro<precoBO::Fabrica>::registrar([](const QString& CodEmpresa, int Origem) -> std::unique_ptr<IPrecoBO> {
        return std::make_unique<TPrecoBO>(TConexao::getInstancia()->GetConexao(), CodEmpresa, Origem);
    });
}

std::unique_ptr<TPreco> TPrecoBO::RetornaPreco(const QString& CodProd, const QString& CodGrade, bool CodigoExato)
{
    try {
        auto preco = std::make_unique<TPreco>();
        const std::unique_ptr<TProduto> produto = TItemBO::getInstancia(conexao_, codEmpresa_)
                                                      ->RetornaProdutoComEstoque(CodProd, codEmpresa_, CodigoExato,
                                                                                 false, false, false, false);
        const std::unique_ptr<grades::TProdgrade> grade = grades().RetornaGrade(CodProd, CodGrade);
        if (!produto)
            return nullptr;

        const std::shared_ptr<IEstoque>& estoque = produto->GetEstoqueGrade();
        // Stays 0 for a product without grades or when no stock row carries CodGrade, so the first
        // row is then used.
        int indice = 0;
        if (produto->GetGrade() > 0 && estoque)
            for (int i = 0; i < estoque->Count(); ++i)
                if (estoque->Codigo(i) == CodGrade) {
                    indice = i;
                    break;
                }
        if (grade)
            preco->SetPrecoGrade(grade->GetPrecograde());
        if (estoque && produto->GetTipoEstoque() >= TProduto::EstoqueSimples && indice < estoque->Count()) {
            const TObjetoRtti linha = estoque->Item(indice);
            // Item hands back an untyped address with its class. The cast is valid only after this
            // test; for another class the cost and the average price stay 0.
            if (linha.Classe() == &TCompprod::staticMetaObject) {
                const auto* comp = static_cast<const TCompprod*>(linha.Endereco());
                preco->SetCusto(comp->GetPrecocusto());
                preco->SetPrecoMedio(comp->GetPrecomedio());
            }
        }

        const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
        TVariosPrecos& precos = preco->GetPrecos();
        TPrecoPromEsp& promocao = preco->GetPromocao();
        // Prices come from the product unless the setting is "S", when they come from the branch
        // record. If that record is absent, the four prices stay 0 and the promotion has no dates,
        // so it is not in force. Both assignments keep the list at four items, which the fixed
        // indexes used by the other methods rely on.
        if (!parafat || parafat->GetPrecoporfilial() != u"S"_s) {
            precos = {produto->GetPreco(), produto->GetPreco2(), produto->GetPreco3(), produto->GetPreco4()};
            promocao.SetPreco(produto->GetPrecopromo());
            promocao.SetDataInicio(produto->GetDatainipromo());
            promocao.SetDataFim(produto->GetDatafimpromo());
        } else if (const TPrecofilial* filial = produto->GetPrecofilial()) {
            precos = {filial->GetPreco(), filial->GetPreco2(), filial->GetPreco3(), filial->GetPreco4()};
            promocao.SetPreco(filial->GetPrecopromo());
            promocao.SetDataInicio(filial->GetDatainipromo());
            promocao.SetDataFim(filial->GetDatafimpromo());
        }
        return preco;
    } catch (const std::exception& e) {
        falharCom(u"Houve um erro ao consultar o preço do produto \""_s + CodProd + u"\".\r"_s, e);
    }
}

double TPrecoBO::RetornaPrecoAtual(int ListaPreco, const QString& CodProd, const QString& CodGrade, bool CodigoExato,
                                   bool UsaPrecoGrade)
{
    try {
        const std::unique_ptr<TPreco> preco = RetornaPreco(CodProd, CodGrade, CodigoExato);
        if (!preco)
            return 0;
        // The grade's price comes before the promotion, and the promotion before the list. With a
        // grade price of 12, a current promotion of 9 and a list price of 10, the result is 12, or
        // 9 when UsaPrecoGrade is false.
        if (preco->GetPrecoGrade() > 0 && UsaPrecoGrade)
            return preco->GetPrecoGrade();
        if (preco->GetPromocao().EmVigencia())
            return preco->GetPromocao().GetPreco();
        // ListaPreco counts from 0, unlike the sale type's codes in RetornaPrecoTipoVenda. An
        // index outside 0 to 3 gives 0, as a missing product does.
        if (ListaPreco >= 0 && ListaPreco <= 3)
            return preco->GetPrecos().at(ListaPreco);
        return 0;
    } catch (const std::exception& e) {
        falharCom(u"Houve um erro ao consultar o preço atual do produto.\r"_s, e);
    }
}

double TPrecoBO::RetornaPrecoTipoVenda(int& UsarPreco, const QString& CodTVenda, const QString& CodProd,
                                       const QString& CodGrade, bool PreferirPromocional, bool UsaPrecoGrade)
{
    (void)PreferirPromocional;
    try {
        const std::unique_ptr<TTipovenda> tipo = tipos().RetornaTipovenda(CodTVenda, false);
        if (!tipo)
            return 0;
        const std::unique_ptr<TPreco> preco = RetornaPreco(CodProd, CodGrade, false);
        if (!preco)
            return 0;
        // Written only once both the sale type and the product were found; on the earlier returns
        // the caller's value is untouched.
        UsarPreco = tipo->GetUsarpreco();
        const TVariosPrecos& lista = preco->GetPrecos();
        double valor = 0;
        if (preco->GetPrecoGrade() > 0 && UsaPrecoGrade)
            valor = preco->GetPrecoGrade();
        else
            switch (UsarPreco) {
            // These codes are not list indexes: 1 and 4 both take the first price, and 5 takes the
            // fourth. The promotion plays no part in this method.
            case 1:
            case 4: valor = lista.at(0); break;
            case 2: valor = lista.at(1); break;
            case 3: valor = lista.at(2); break;
            case 5: valor = lista.at(3); break;
            case 6: valor = preco->GetCusto(); break;
            case 7: valor = preco->GetPrecoMedio(); break;
            // With a cost of 50 and percentages 10, 20, 0 and 0, the loop sets 55, then 60, and
            // keeps 60. With no positive percentage the price is 0.
            case 8:
                // Cost plus profit: the last positive percentage wins.
                for (const double lucro : {tipo->GetPerc_lucro_p1(), tipo->GetPerc_lucro_p2(),
                                           tipo->GetPerc_lucro_p3(), tipo->GetPerc_lucro_p4()})
                    if (lucro > 0)
                        valor = preco->GetCusto() + preco->GetCusto() * lucro / 100;
                break;
            default: valor = 0;
            }
        // The surcharge applies to the already discounted value, so the order matters: 100 with
        // 10% off and 10% added goes to 90, then 99. A price taken from the grade is adjusted too.
        if (origem_ < 3) {
            if (tipo->GetDescperc() > 0)
                valor -= tipo->GetDescperc() * valor / 100;
            if (tipo->GetAcrescimoperc() > 0)
                valor += tipo->GetAcrescimoperc() * valor / 100;
        }
        return valor;
    } catch (const std::exception& e) {
        falharCom(u"Houve um problema ao retornar o preço do produto de acordo com o tipo de venda utilizado.\r"_s,
                  e);
    }
}

double TPrecoBO::RetornaPrecoUnidade(int ListaPreco, const QString& CodProd, const QString& Unidade)
{
    const std::unique_ptr<TProdunid> unidade =
        unidades().RetornaProdunid(CodProd, Unidade, ValoresLogin().FilialLogada, true);
    if (unidade) {
        double preco = 0;
        switch (ListaPreco) {
        case 0: preco = unidade->GetPreco(); break;
        case 1: preco = unidade->GetPreco2(); break;
        case 2: preco = unidade->GetPreco3(); break;
        case 3: preco = unidade->GetPreco4(); break;
        default: break;
        }
        // A unit price closer to 0 than 0.001 counts as not filled in, as does a ListaPreco
        // outside 0 to 3, and the product's own price is used instead.
        if (std::abs(preco) >= 0.001)
            return preco;
    }
    // Passes a fixed grade code and turns the grade price off, so the result is the promotion in
    // force or the list price.
    return RetornaPrecoAtual(ListaPreco, CodProd, u"0000"_s, false, false);
}

double TPrecoBO::RetornaPrecoEspecial(const QString& CodGrade, const QString& CodCliente,
                                      const QString& Classificacao, const QString& TipoVenda,
                                      const TColPrecosespeciais* Lista, QString& Mensagem)
{
    try {
        // Cleared first so that an empty Mensagem on return means no special price was found; a 0
        // alone could also be the price of a matching entry.
        Mensagem.clear();
        if (CodGrade.trimmed().isEmpty() || !Lista)
            return 0;
        // The first matching entry in the list's order wins, whatever its kind: a period entry
        // placed before a customer entry is the one returned.
        for (const TPrecosespeciais* p : Lista->Itens()) {
            if (!p || p->GetCodgrade() != CodGrade)
                continue;
            // One field holds either a customer code or a marker for a wider group. For
            // classification "01" the marker compared is "CLCLI01", and an entry that fits none of
            // the four cases is passed over.
            const QString titular = p->GetCodcliente_status();
            QString motivo;
            if (titular == CodCliente)
                motivo = u"cliente"_s;
            else if (titular == u"ZZZZZZZZ"_s)
                motivo = u"período"_s;
            else if (titular == u"CLCLI"_s + Classificacao.trimmed())
                motivo = u"classificação do cliente"_s;
            else if (titular == u"TVEN"_s + TipoVenda.trimmed())
                motivo = u"tipo de venda"_s;
            else
                continue;
            Mensagem = u"Preço especial por "_s + motivo + u", válido até: "_s
                + formatoBR::data(p->GetDatafinal().date()) + u"."_s;
            return p->GetPreco();
        }
        return 0;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao consultar o preço especial do produto.\r"_s + MensagemDe(e));
    }
}
