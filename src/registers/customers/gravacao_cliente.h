#pragma once

#include "registers/customers/amarracao_fornecedor_cliente.h"
#include "registers/customers/consultas_clientes.h"
#include "registers/customers/ficha_cadastral_cliente.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class IVisaoCadClie;
class TChecagensCamposCliente;
class TChecagensRelacionadosCliente;
class TContasFiliaisCliente;
class TContatosCliente;
class TCustomConnection;
class TDadosOftalmologicosCliente;
struct TDadosCadClie;
struct TEstadoCadClie;

// What the save and the deletion ask of the form beyond its controls: the
// status bar, and where the screen goes once a customer was written.
class IPortaGravacaoCliente {
public:
    virtual ~IPortaGravacaoCliente() = default;

    // The text of a status bar panel (empty clears it); the form repaints.
    virtual void MostrarStatus(int Painel, const QString& Texto) = 0;
    // The consultations of the ophthalmic tab emptied.
    virtual void PLimpaConsultas() = 0;
    // The current option started again.
    virtual void PExecutaOpcao() = 0;
    // Back to the idle state.
    virtual void PVoltaStatus() = 0;
    // The window closed (the inclusion the exchanges screen asked for is
    // over).
    virtual void Fechar() = 0;
};

// The topics whose pending work the save writes with the customer: the
// contacts grid, the accounts per branch, the deactivations agreed to and
// the supplier tie of the checks, and the ophthalmic consultations typed
// (none: the screen keeps none). None is owned; each works on the same
// connection as the save, so its rows go into the save's transaction.
struct TTopicosGravacaoCliente {
    TContatosCliente& Contatos;
    TContasFiliaisCliente& Contas;
    TChecagensCamposCliente& Campos;
    TChecagensRelacionadosCliente& Relacionados;
    TDadosOftalmologicosCliente* Oftalmologicos = nullptr;
};

// The customer register's OK (inclusion and alteration) and deletion,
// without the window. The questions are asked first; then everything one OK
// writes goes into one transaction on the connection given: the customer's
// row and complement, the accounts per branch, the contacts and the main
// e-mail contact, the code's counter, the audit and integration rows, the
// supplier tie and the deactivations of the other customers of the number.
// A failure anywhere undoes all of it and leaves the screen in its mode with
// its fields as typed; the counter gives its number back.
class TGravacaoCliente {
public:
    TGravacaoCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaGravacaoCliente& Porta,
                     TCustomConnection* Conexao, TTopicosGravacaoCliente Topicos);

    // "OS" while the exchanges screen has the window open for an inclusion;
    // the new customer's code once it is saved.
    QString OrigemChamada;
    // The consultation was reached from the search list.
    bool VeioDaPesquisa = false;

    // The OK once the screen's checks passed, Dados the record as the fields
    // hold it: the NF-e address required by electronic invoicing, then by
    // mode ("C" only marks VeioDaPesquisa, "E" deletes); the pending
    // supplier tie is cleared afterwards. True when the customer was written
    // (or deleted).
    bool PGravaCliente(TDadosCadClie& Dados);

    // The inclusion and the alteration of OK, each in one transaction; true
    // when saved.
    bool PInclui(TDadosCadClie& Dados);
    bool PAltera(TDadosCadClie& Dados);

    // The deletion of the shown customer, refused while a supplier is tied
    // to it, offered as a deactivation while it has movements. The argument
    // is always false.
    bool PExclui(bool Silencioso = false);

    // The code field takes the next code (CodClienteEmp "M": the one typed);
    // whether no customer holds it yet. Runs inside the caller's
    // transaction.
    bool FGeraCodigoCliente();

    // The address confirmations of OK, asked before anything is written:
    // in "A" with the main address changed since it was stored, the billing
    // and the delivery address are emptied when they differ from the main
    // one and the user wants them the same ("Endereço único" wants it
    // without asking), and with "Endereço único" the NF-e address when it
    // differs. The screen then fills the empty addresses from the main one
    // and runs the address checks.
    void PConfirmaEnderecos();
    // Whether the main address on screen differs from the stored one.
    bool FEnderecoPrincipalAlterado();
    // Whether the billing (delivery) address should become the main one.
    bool FConfirmaEnderecoCobranca();
    bool FConfirmaEnderecoEntrega();

    // Whether the NF-e address and number are filled where electronic
    // invoicing needs them; false after the warning, with the field's tab in
    // front and the focus on it.
    bool FValidaEnderecoNfe();

private:
    struct TParametrosGravacao {
        QString CodClienteEmp;
        bool UsarLog = false;
        bool UsarInteg = false;
    };
    TParametrosGravacao parametros();
    // Trabalho in the save's one transaction (the running one, or one of its
    // own committed at the end).
    void emTransacao(const std::function<void()>& Trabalho);
    QString codigo() const;
    bool emailParaGravar();
    void PGravaCompClie(const QString& CodCliente, const TDadosCadClie& Dados);
    void PGravaContasFiliais(const QString& CodCliente);
    void PDesativaOutrosClientes();
    void PAmarraFornecedor(const QString& CodCliente);
    void PGravaMvInteg(const QString& CodCliente, const QString& Acao);
    void PGravaMovLog(const QString& CodCliente, const QString& Acao, const QString& Observacao);
    void PGravaLogAlteracao(const QString& CodCliente, const QString& Acao, const QHash<QString, QVariant>& Armazenado,
                            const TDadosCadClie& Dados);
    bool possuiMovimentos(const QString& CodCliente);
    void depoisDaExclusao();

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaGravacaoCliente& porta_;
    TCustomConnection* conexao_;
    TTopicosGravacaoCliente topicos_;
    TConsultasClientes consultas_;
    TAmarracaoFornecedorCliente amarracao_;
    TFichaCadastralCliente ficha_;
};
