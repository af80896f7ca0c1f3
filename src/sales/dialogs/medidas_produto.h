#pragma once

#include <QString>
#include <optional>

// The measures of an item sold by area or volume: pieces x length x width
// (x thickness) give the item's quantity. For the unit "M2" the thickness is
// not asked and counts as 1.
class TMedidasProduto {
public:
    enum class Campo { NumPecas, Comprimento, Espessura, Largura };
    struct TValores {
        double NumPecas = 0;
        double Comprimento = 0;
        double Largura = 0;
        double Espessura = 0;
    };
    static constexpr double kQuantidadeMaxima = 999999.999;

    explicit TMedidasProduto(const QString& Unidade);

    const QString& Unidade() const { return unidade_; }
    bool EspessuraVisivel() const;
    // The product of the measures asked (the thickness only when shown).
    double Quantidade(const TValores& Valores) const;
    // The status bar's running quantity: "Quantidade: 2,400 M2".
    QString TextoQuantidade(const TValores& Valores) const;

    // Why a field is refused: the message, whether it is a warning (an
    // information otherwise) and whether the field is emptied.
    struct TRecusa {
        QString Mensagem;
        bool Alerta = false;
        bool Limpa = false;
    };
    // The check of one field, as it is left with Enter and as "&Ok" runs it
    // over the four. A hidden thickness becomes 1 in Valores and passes.
    std::optional<TRecusa> Verificar(Campo Qual, TValores& Valores) const;
    // The four checks in the order "&Ok" runs them, up to the first refused:
    // the field refused and why, nothing when all pass.
    std::optional<std::pair<Campo, TRecusa>> VerificarTodos(TValores& Valores) const;

private:
    QString unidade_;
};
