#pragma once

#include "registers/products/consultas_produtos_identificacao.h"

#include <QString>

struct TContextoCadProd;

// What the serial and lot switches call that other topics do: the stock
// movements of the product, whether it is a kit, and the grade kinds
// ("Comum", "Especial", "Composta", by index 0 to 2) ticked on the grades'
// list.
class IRotinasControleSerieLoteCadProd {
public:
    virtual ~IRotinasControleSerieLoteCadProd() = default;
    virtual bool FMovimentado() = 0;
    virtual bool FEhKit(const QString& Codigo) = 0;
    virtual bool TipoGradeMarcado(int Tipo) = 0;
    virtual void DesmarcarTipoGrade(int Tipo) = 0;
};

// The product's serial and lot control boxes: refused when the product has
// moved and the switch would change, and exclusive of each other, of the
// grade kinds and of the product to write off. Every refusal shows its
// message, sets the control back and returns false.
class TControleSerieLoteCadProd {
public:
    TControleSerieLoteCadProd(TContextoCadProd& Contexto, IRotinasControleSerieLoteCadProd& Rotinas);

    // The boxes clicked (and the confirmation).
    bool ControleSerieExit2();
    bool ControleLoteExit2();
    // The conflicts of the control wanted: "GRADE", "LOTE", "SERIE" or
    // "CODPRODBAIXA"; another kind passes.
    bool FValidaControles(const QString& Tipo);
    // A product that another writes off may not use the control of Tipo:
    // "PRODUTOBAIXAR", "LOTE", "SERIE" or "GRADE".
    bool FValidaProdutoBaixado(const QString& Codigo, const QString& Tipo);
    QString FControleSerieGravado(const QString& Codigo);
    QString FControleLoteGravado(const QString& Codigo);
    bool FPossuiMovimentoSerie();
    bool FEhComponenteKit(const QString& Codigo);

private:
    bool movimentoMudou(const QString& Caixa, const QString& Gravado, const QString& Mensagem);
    bool algumaGrade();
    bool permiteGradeBaixar() const;
    void limparProdutoBaixar();

    TContextoCadProd& ctx_;
    IRotinasControleSerieLoteCadProd& rotinas_;
    TConsultasProdutosIdentificacao consultas_;
};
