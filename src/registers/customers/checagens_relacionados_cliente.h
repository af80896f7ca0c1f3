#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QString>

class IPortaCadClie;
class IVisaoCadClie;
class TCustomConnection;
struct TEstadoCadClie;

// The customer register's checks of the codes it points at in other
// registers: status, segment, seller, carrier, payment term, accounting
// account, route, sale type, mobile operator and the linked supplier. A
// typed code is padded with zeros to its register's width and must exist
// there; each check answers true when acceptable, false after its message
// with the field's tab in front and the focus on the code. Works on the
// form's view, its shared state and the caller's connection (none owned).
class TChecagensRelacionadosCliente {
public:
    // AmarracaoConfirmada is the CNPJ/CPF check's: the user agreed to tie
    // the supplier with the customer's number.
    TChecagensRelacionadosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                                  TCustomConnection* Conexao, bool& AmarracaoConfirmada);

    // The supplier the save ties to the customer (the other suppliers tied
    // to it lose the tie); Pendente once the supplier's check has passed.
    bool AmarracaoPendente = false;
    QString FornecedorAmarrado;

    bool CodClasCliExit2();
    bool CodSegmentoExit2();
    bool CodVendend1Exit2();
    bool CodTransptExit2();
    bool CodPrazoExit2();
    bool CtCtBredExit2();
    bool CodRotaExit2();
    bool CodTVendaExit2();
    bool CodOpCelExit2();
    // FromExit: run by the field's exit (a blank code left with Enter opens
    // the supplier search); false from the save's chain.
    bool CodFornecExit2(bool FromExit);

private:
    struct TMembro {
        QString Campo;
        TCadastroRelacionado Cadastro;
        int Largura;
        QString NaoCadastrado;
        QString Obrigatorio;
        QString EmBranco;
        QString Proximo;
    };
    bool familia(const TMembro& Membro);
    bool recusa(const QString& Controle, const QString& Aba);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaCadClie& porta_;
    TConsultasClientes consultas_;
    TCustomConnection* conexao_;
    bool& amarracaoConfirmada_;
};
