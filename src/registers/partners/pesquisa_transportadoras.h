#pragma once

#include "core/interface/relatorios/lista_texto.h"

#include <QList>
#include <QString>
#include <QStringList>

class IVisaoCadTrans;
class TConsultasTransportadoras;
class TMotorCadTrans;
struct TEstadoCadTrans;

// The carrier register's search by name (the search line and its grid, a
// found carrier shown in consultation) and its printed list of carriers.
class TPesquisaCadTransportadoras {
public:
    TPesquisaCadTransportadoras(TMotorCadTrans& Motor, IVisaoCadTrans& Visao, TEstadoCadTrans& Estado,
                             TConsultasTransportadoras& Consultas);

    // The grid's column titles, in order.
    static const QStringList& Titulos();

    void BtPesqClick();
    void BtpesquisaClick();
    // Enter (Consulta) and Delete in the grid; a double click.
    void GridTransEnter();
    void GridTransDelete();
    void GridTransDblClick() { Voltacons(); }
    // The grid's current carrier shown in consultation.
    void Voltacons();
    void BtVoltarClick();

    // The list of the carriers as they stand (all, or a search's result).
    TListaTexto Lista();
    void BtListaClick();
    void PGeraImpressao(ISaidaListaTexto& Saida);

private:
    void mostraGrade();

    TMotorCadTrans& motor_;
    IVisaoCadTrans& visao_;
    TEstadoCadTrans& estado_;
    TConsultasTransportadoras& consultas_;
};
