#pragma once

#include <QString>

class TMotorDigEmNf;

// Small header fields of the entry form: the client's project with its
// search, the sellers' commissions, the sale-type and second-seller
// lookups, and the items following the header's client.
class TCamposCabecalhoDigEmNf {
public:
    explicit TCamposCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The project check, left with Enter; with PARAFAT.USACONTROLEPROJETOS
    // "S" a project above 0 must be the logged branch's, not concluded and
    // of the header's client; its name becomes the field's hint.
    void CodProjExit();
    bool CodProjExit2();
    // "Pesquisa de Projetos": the chosen project is taken and checked.
    void BtPesqCodProjClick();
    // Typing in the project hides its identification until checked again.
    void CodProjChange();

    // A negative commission is cleared.
    void ComissaoExit(const QString& Campo);

    // True when the sale-type list should drop down: entered with Enter
    // and no sale type typed.
    bool MostraTipoVendaEnter();
    // The sale type chosen in the list is typed and checked.
    void MostraTipoVendaClick();
    // The second seller chosen in the list is checked when left with Enter.
    void MostraVendedor2Exit();
    // The second seller and the sale type, left with Enter, are checked
    // (also the exit of the sale type's lookup).
    void CodVendedor2Exit();
    void TipoVendaExit();

    // Every item of the document, cancelled ones too, takes the header's
    // client; in the caller's transaction.
    void PAtualizaClienteItens();

private:
    TMotorDigEmNf& m_;
};
