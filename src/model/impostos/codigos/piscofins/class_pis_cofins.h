#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TSQLConnection;

// The PIS/COFINS data of one product line of a document: its codes and
// rates and the amount they fall on. The IPI value, the two flags and the
// further amount are carried for the screens.
class TClassPisCofins {
public:
    virtual ~TClassPisCofins() = default;

    // The default PIS/COFINS codes and rates of a product for an entry
    // (TipoOperacao 0) or an exit (1): the product's own codes, the missing
    // ones from the branch's rates. Any other kind gives only the product
    // code. With NaoGeraPisCofins other than 0: "99"/"99" at 0.
    static std::unique_ptr<TClassPisCofins> RetornaPisCofinsProduto(TSQLConnection* Conexao, int TipoOperacao,
                                                                    int NaoGeraPisCofins, const QString& CodProd);

    // A product's own codes and rates of both directions, as its detail row
    // holds them.
    struct TCodigosProduto {
        QString PisEntCst;
        double AliqPisEnt = 0;
        QString CofinsEntCst;
        double AliqCofinsEnt = 0;
        QString PisCst;
        double AliqPis = 0;
        QString CofinsCst;
        double AliqCofins = 0;
    };
    // The same from values already read: the product's detail row (null
    // when it has none) and the branch's PIS and COFINS rates, which the
    // product's missing codes take; PercDaFilial is asked only when one of
    // them is needed.
    static std::unique_ptr<TClassPisCofins> PisCofinsProduto(
        int TipoOperacao, int NaoGeraPisCofins, const QString& CodProd, const TCodigosProduto* Detalhe,
        const std::function<std::pair<double, double>()>& PercDaFilial);

    // The amount the contributions fall on: Valor plus the further amount,
    // rounded to cents.
    virtual double Base() const;
    // Base x the line's rate / 100, rounded to cents.
    double ValorPis() const;
    double ValorCofins() const;

    QString CodProd;
    QString CodGrade;
    double Quantidade = 0;
    double Valor = 0;
    double ValorIPI = 0;
    QString CstPis;
    double AliqPis = 0;
    bool PisST = false;
    QString CstCofins;
    double AliqCofins = 0;
    bool CofinsST = false;
    double ValorAdicional = 0;
};

// A list of PIS/COFINS lines; it owns them.
class TClassColPisCofins {
public:
    virtual ~TClassColPisCofins() = default;

    void Adicionar(std::unique_ptr<TClassPisCofins> Linha) { linhas_.push_back(std::move(Linha)); }
    TClassPisCofins* Item(int Indice) const { return linhas_.at(static_cast<size_t>(Indice)).get(); }
    int UltimoIndice() const { return static_cast<int>(linhas_.size()) - 1; }
    // Frees every line and empties the list.
    void Limpar() { linhas_.clear(); }

protected:
    std::vector<std::unique_ptr<TClassPisCofins>> linhas_;
};
