#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QString>

class IVisaoCadClie;
class TSQLConnection;
struct TEstadoCadClie;

// The tab "Produtor Rural" of the customer register, shown where the
// installation sells agrochemicals: the producer's home address and the
// rural property (name, state, city), each city picked among its own
// state's cities. A reseller of agrochemicals has neither. The checks keep
// the register's contract: true when the field is acceptable or does not
// apply (the tab hidden); on false the message has been shown, the tab
// brought forward and the field focused. Database errors reach the caller.
class TChecagensProdutorRural {
public:
    TChecagensProdutorRural(IVisaoCadClie& Visao, TEstadoCadClie& Estado, TSQLConnection* Conexao);

    // PARAFAT.VendeAgrotoxicos "S", decided when the form is created: the
    // tab is shown.
    void SetVendeAgrotoxicos(bool Sim) { vendeAgrotoxicos_ = Sim; }

    // "Revendedor de agrotóxicos": checked empties the producer and property
    // data; out of consultation it also disables them (the producer's only
    // for a person type other than "J"), unchecked enables them.
    void ckRevendedorClick();

    // A state filled but not registered is refused and emptied; otherwise
    // the group's city list is read for it.
    bool FValidaEstadoPR();
    bool FValidaEstadoProp();
    // The city code, padded to 5, must be a city of the group's state
    // (outside consultation and search).
    bool FValidaCidadePR();
    bool FValidaCidadeProp();
    // A producer CEP holding digits must hold all 8.
    bool FValidaCepPR();
    // File characters of the producer's street and district and the
    // property's name.
    bool FValidaEnderecoPR();
    bool FValidaBairroPR();
    bool FValidaNomeProp();

    // Entering a city code or its picker: the group's state is checked
    // again (whatever the tab).
    void CodCidadePREnter();
    void CodCidadePropEnter();
    // A code emptied clears its picker.
    void CodCidadePRChange();
    void CodCidadePropChange();

    // The cities each picker lists (code, name), of its group's state.
    const QList<TCodigoDescricao>& CidadesPR() const { return cidadesPR_; }
    const QList<TCodigoDescricao>& CidadesProp() const { return cidadesProp_; }

private:
    struct TGrupo {
        QString Estado, CodCidade, Picker;
        QList<TCodigoDescricao>* Cidades;
    };
    TGrupo produtor();
    TGrupo propriedade();
    bool estadoRegistrado(const TGrupo& Grupo);
    bool validaEstado(const TGrupo& Grupo);
    bool validaCidade(const TGrupo& Grupo);
    bool caracteresArquivo(const QString& Controle, const QString& Rotulo);
    void limpaPickerSemCodigo(const TGrupo& Grupo);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    TSQLConnection* conexao_;
    bool vendeAgrotoxicos_ = false;
    QList<TCodigoDescricao> cidadesPR_;
    QList<TCodigoDescricao> cidadesProp_;
};
