#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// The kind of the tax code a benefit code belongs to; stored and compared as
// the integer 1 for CSOSN and 0 for anything else.
enum class TTipoCodigoTributario { CST, CSOSN };
int ValorTipoCodigoTributario(TTipoCodigoTributario Tipo);

// A tax benefit code (cBenef, a CODIGOBENEFICIO row) of a product in a state
// for one ICMS tax code, kept without its origin digit: the two-digit CST
// ("40") or the three-digit CSOSN. CodigobeneficioAnterior is no column: the
// code the stored row must hold for a code-replacement save to touch it.
class TCodigobeneficio {
    Q_GADGET
    MOVANTA_COLUNA(QString, Uf, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codigotributario, {})
    MOVANTA_COLUNA(int, Tipocodtributario, 0)
    MOVANTA_COLUNA(QString, Codigobeneficio, {})
    MOVANTA_COLUNA_F(QString, CodigobeneficioAnterior, {}, "fora")
};

// Benefit codes a lookup returned, or a list to save; the list owns them.
class TColCodigobeneficio : public TListaDe<TCodigobeneficio> {
    Q_GADGET
public:
    TColCodigobeneficio() : TListaDe<TCodigobeneficio>(true) {}
    int Add(std::unique_ptr<TCodigobeneficio> Codigo) { return Adicionar(Codigo.release()); }
};
