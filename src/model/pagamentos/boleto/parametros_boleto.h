#pragma once

#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/parametros_bo.h"

#include <QString>
#include <memory>

class TSQLConnection;

// The billing parameters that steer the slips: the branch's when the
// installation keeps them per branch, the installation's otherwise. A
// branch with no row of its own has no layout (-1), no grouping and no
// printer.
struct TParametrosBoleto {
    bool porFilial = false;
    std::shared_ptr<const TParafat> parafat;
    std::shared_ptr<const TParafatemp> parafatemp;

    TParametrosBoleto(TSQLConnection* Conexao, const QString& Filial)
    {
        TParametrosBO* bo = TParametrosBO::getInstancia(Conexao);
        parafat = bo->RetornaParafat();
        porFilial = parafat && parafat->GetUsaParamPorFilial() == 1;
        if (porFilial)
            parafatemp = bo->RetornaParafatemp(Filial);
    }
    int tipoBoleto() const
    {
        if (porFilial)
            return parafatemp ? parafatemp->GetTipoBoleto() : -1;
        return parafat ? parafat->GetImpboletapp() : 0;
    }
    bool agrupar() const
    {
        if (porFilial)
            return parafatemp && parafatemp->GetAgruparBoletos() == 1;
        return parafat && parafat->GetAgruparboletos().trimmed() == QLatin1String("S");
    }
    QString impressora() const
    {
        if (porFilial)
            return parafatemp ? parafatemp->GetImpressoraboleto().trimmed() : QString();
        return parafat ? parafat->GetImpressoraboleta().trimmed() : QString();
    }
};
