#include "sales/dialogs/medidas_produto.h"

#include "core/texto/formato_br.h"

using namespace Qt::Literals::StringLiterals;

namespace {

double& valorDaMedida(TMedidasProduto::Campo Qual, TMedidasProduto::TValores& V)
{
    switch (Qual) {
    case TMedidasProduto::Campo::NumPecas: return V.NumPecas;
    case TMedidasProduto::Campo::Comprimento: return V.Comprimento;
    case TMedidasProduto::Campo::Espessura: return V.Espessura;
    case TMedidasProduto::Campo::Largura: break;
    }
    return V.Largura;
}

struct TTextosMedida {
    QString Zero;
    QString Negativo;
    QString Excesso;
};

TTextosMedida textosDaMedida(TMedidasProduto::Campo Qual)
{
    const QString excesso = u"A quantidade ultrapassou o valor máximo de 999.999,999."_s;
    switch (Qual) {
    case TMedidasProduto::Campo::NumPecas:
        return {u"Informe o número de peças do produto."_s, u"O valor do número de peças não pode ser negativo."_s,
                excesso};
    case TMedidasProduto::Campo::Comprimento:
        return {u"Informe o comprimento do produto."_s, u"O valor do comprimento não pode ser negativo."_s, excesso};
    case TMedidasProduto::Campo::Espessura:
        return {u"Informe a espessura do produto."_s, u"O valor da espessura não pode ser negativo."_s, excesso};
    case TMedidasProduto::Campo::Largura: break;
    }
    // The width's message reads without the blank before the number.
    return {u"Informe a largura do produto."_s, u"O valor da largura não pode ser negativo."_s,
            u"A quantidade ultrapassou o valor máximo de999.999,999."_s};
}

}  // namespace

TMedidasProduto::TMedidasProduto(const QString& Unidade) : unidade_(Unidade) {}

bool TMedidasProduto::EspessuraVisivel() const
{
    return unidade_ != u"M2"_s;
}

double TMedidasProduto::Quantidade(const TValores& V) const
{
    const double area = V.NumPecas * V.Comprimento * V.Largura;
    return EspessuraVisivel() ? area * V.Espessura : area;
}

QString TMedidasProduto::TextoQuantidade(const TValores& V) const
{
    return u"Quantidade: "_s + formatoBR::numero(Quantidade(V), 3) + u" "_s + unidade_;
}

std::optional<TMedidasProduto::TRecusa> TMedidasProduto::Verificar(Campo Qual, TValores& V) const
{
    double& valor = valorDaMedida(Qual, V);
    if (Qual == Campo::Espessura && !EspessuraVisivel()) {
        valor = 1;
        return std::nullopt;
    }
    const TTextosMedida textos = textosDaMedida(Qual);
    if (valor == 0)
        return TRecusa{textos.Zero, false, false};
    if (valor < 0)
        return TRecusa{textos.Negativo, true, true};
    if (Quantidade(V) > kQuantidadeMaxima)
        return TRecusa{textos.Excesso, false, true};
    return std::nullopt;
}

std::optional<std::pair<TMedidasProduto::Campo, TMedidasProduto::TRecusa>>
TMedidasProduto::VerificarTodos(TValores& V) const
{
    for (Campo c : {Campo::NumPecas, Campo::Comprimento, Campo::Espessura, Campo::Largura})
        if (auto recusa = Verificar(c, V))
            return std::make_pair(c, *recusa);
    return std::nullopt;
}
