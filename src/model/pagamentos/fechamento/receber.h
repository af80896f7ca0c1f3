#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TCliente;
class TCondpag;

// One installment of a sale's receivable line: its number, value, issue and
// due dates and interest rate (per month). A new one is all 0.
class TParcela {
    Q_GADGET
    MOVANTA_COLUNA(int, Numero, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QDateTime, DataEmissao, {})
    MOVANTA_COLUNA(QDateTime, Vencimento, {})
    MOVANTA_COLUNA(double, Juros, 0)
public:
    // Valor with the interest of its days: Valor + Juros / 30 x Valor.
    double ValorMaisJuros() const;
};

// What both installment lists of a receivable line do: they own their
// installments and refuse a second one due on the same date.
class TListaParcelasReceber : public TListaDe<TParcela> {
public:
    // Raises "Erro ao retornar parcela.\r" followed by the cause for an
    // index outside the list.
    TParcela* GetParcela(int Indice) const;
    // Appends the installment; raises "Já existe uma parcela com esta data
    // de vencimento." (and drops it) when one of the list is due on the same
    // moment.
    int Adicionar(std::unique_ptr<TParcela> Parcela);
    // Frees every installment.
    void Limpar();

protected:
    TListaParcelasReceber() : TListaDe<TParcela>(true) {}
};

// The receivable line's own installment list: a class apart from the
// installments of a payment condition, which share its name.
namespace receber {

class TColParcelas : public TListaParcelasReceber {
    Q_GADGET
public:
    // The sum of the installments' values.
    double Total() const;
};

}  // namespace receber

// The installments a receivable line builds for a caller that lays them out
// itself (the callback of GerarParcelasAutomaticas).
class TColDetalhesParcelas : public TListaParcelasReceber {
    Q_GADGET
};

// The receivable line of a sale's payments: its customer, its payment term,
// its total, and the installments it builds from the term before anything
// is generated. DataBase is the moment the line was made until the sale
// gives its date; DataPadrao, DataEntrega and DataFatura are where the day
// counts of the term may start (PARATLM says which). Its customer, term and
// lists are its own.
class TReceber {
public:
    // What a caller that lays the installments out itself is handed, with
    // the data it gave.
    using TCallbackParcelas = std::function<void(const QVariant& Dados, TColDetalhesParcelas* Parcelas)>;

    TReceber();
    ~TReceber();
    TReceber(const TReceber&) = delete;
    TReceber& operator=(const TReceber&) = delete;

    TCliente* GetCliente() const { return cliente_.get(); }
    TCondpag* GetCondpag() const { return condpag_.get(); }
    // Replaces the term (the previous one is freed); none leaves an empty one.
    void SetCondpag(std::unique_ptr<TCondpag> Condpag);
    receber::TColParcelas* GetParcelas() const { return parcelas_.get(); }
    void SetParcelas(std::unique_ptr<receber::TColParcelas> Parcelas);
    TColDetalhesParcelas* GetDetalhesParcelas() const { return detalhes_.get(); }

    const QDateTime& GetDataBase() const { return dataBase_; }
    void SetDataBase(const QDateTime& Valor) { dataBase_ = Valor; }
    double GetValor() const { return valor_; }
    void SetValor(double Valor) { valor_ = Valor; }
    const QDateTime& GetDataPadrao() const { return dataPadrao_; }
    void SetDataPadrao(const QDateTime& Valor) { dataPadrao_ = Valor; }
    const QDateTime& GetDataEntrega() const { return dataEntrega_; }
    void SetDataEntrega(const QDateTime& Valor) { dataEntrega_ = Valor; }
    const QDateTime& GetDataFatura() const { return dataFatura_; }
    void SetDataFatura(const QDateTime& Valor) { dataFatura_ = Valor; }

    // What the sale keeps of its DAV payment row: whether the installments
    // were typed by hand, their document type and the term's charge.
    bool GetManual() const { return manual_; }
    void SetManual(bool Valor) { manual_ = Valor; }
    const QString& GetTipoDoc() const { return tipoDoc_; }
    void SetTipoDoc(const QString& Valor) { tipoDoc_ = Valor; }
    double GetEncargoPrazo() const { return encargoPrazo_; }
    void SetEncargoPrazo(double Valor) { encargoPrazo_ = Valor; }

    // Builds the installments from the term: into Parcelas without a
    // callback, into DetalhesParcelas (then handed to the callback) with
    // one; the target list is emptied first. A term with a fixed due day
    // and no equal installments gives one installment on that day; a term
    // with day counts or shares gives one per day count; any other, its
    // equal installments. Failures are raised as "Erro ao gerar parcelas
    // automáticas para o Receber.\r" followed by the cause.
    void GerarParcelasAutomaticas(const TCallbackParcelas& Callback = {}, const QVariant& Dados = {});

    // The term's share of installment Indice of the total, or, without a
    // share, the total divided by the term's installments; to the cent,
    // halves to the even cent.
    double ValorParcelaProporcional(int Indice) const;
    // The installments' values with interest, and without; 0 with no list.
    double TotalMaisJuros() const;
    double TotalSemJuros() const;

private:
    void GerarParcelaDiaFixo(TListaParcelasReceber& Lista);
    void GerarParcelasPorPrazos(TListaParcelasReceber& Lista);
    void GerarParcelasPorNumero(TListaParcelasReceber& Lista);

    std::unique_ptr<TCliente> cliente_;
    std::unique_ptr<TCondpag> condpag_;
    std::unique_ptr<receber::TColParcelas> parcelas_;
    std::unique_ptr<TColDetalhesParcelas> detalhes_;
    QDateTime dataBase_;
    double valor_ = 0;
    QDateTime dataPadrao_;
    QDateTime dataEntrega_;
    QDateTime dataFatura_;
    bool manual_ = false;
    QString tipoDoc_;
    double encargoPrazo_ = 0;
};
