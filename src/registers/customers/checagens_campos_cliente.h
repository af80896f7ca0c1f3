#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QString>
#include <QStringList>

class QDate;

class IPortaCadClie;
class TChecagensGeraisCliente;
class IVisaoCadClie;
class TCustomConnection;
struct TEstadoCadClie;

// The customer register's field checks of "Dados Iniciais": code, person
// type, CNPJ/CPF (check digits, duplicates, finding a customer by number,
// the supplier with the same number), dates, name, state registration and
// mobile. Each answers true when its field is acceptable; false after its
// message, with the field's tab in front and the focus on the field. Works
// on the form's view, its shared state and the caller's connection (none
// owned).
class TChecagensCamposCliente {
public:
    TChecagensCamposCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                            TCustomConnection* Conexao);

    // The find-by switches of "A", "E" and "C" (F7 cycles them).
    bool BuscaPorCNPJCPF = false;
    bool BuscaPorNomeFantasia = false;
    bool BuscaPorFone = false;
    // A customer was chosen by the search list or a find-by field.
    bool ClienteSelecionado = false;
    // The bare digits of the last CNPJ/CPF checked.
    QString CGCCPFSemMascara;
    // The user agreed to tie the supplier of the same number.
    bool AmarracaoConfirmada = false;
    // The other customers of the number the user agreed to deactivate; the
    // save deactivates them in its own transaction.
    QStringList ClientesADesativar;

    // NF-e, NFC-e or REDF in use (any of the form's three switches), and
    // NF-e/NFS-e in use, as the form computed them when it was created.
    bool NFeEmUso = false;
    bool UtilizaNFeNFSe = false;
    // The installation's option that makes the e-mail check only warn.
    bool EmailClienteSomenteAviso = false;

    bool CodClieExit2();
    bool CodTipoPesExit2();
    bool CGCCPFExit2();
    bool Dt_CadastroExit2();
    bool Dt_ValCadExit2();
    bool Dt_NascimentoExit2();
    bool NomeExit2();
    bool InscEstExit2();
    bool CelularExit2();
    bool FValidaTipoCliente();
    bool FValidaEmailCliente();
    bool EstadoExit2();
    bool CodCidadeExit2();
    bool EnderecoExit2();

    // Every change of the person type's letter: a number typed for the
    // other type is emptied; the combo, the agrochemicals reseller box, the
    // producer's home address group and the number's mask follow it.
    void CodTipoPesChange();

    // The fantasy name's exit: on Enter its character check and, in "I"
    // and "A", its required check; then, with the find-by-fantasy-name
    // switch on, the customer of that exact name is shown.
    void NomeFantasiaExit(TChecagensGeraisCliente& Gerais);
    // Whether "Desativado" may be enabled for the logged user.
    bool FPodeDesativarCliente();
    // The customer type typed (0 to 8) selects its item of MostraTipoCliente.
    void TipoClienteChange();
    // The card blocks: digits only; a due day from 1 to 31, written with two
    // digits. Not checked when leaving for "Cancelar" or "Sair".
    void CartaoCredito1Exit() { cartaoExit(QStringLiteral("CartaoCredito1")); }
    void CartaoCredito2Exit() { cartaoExit(QStringLiteral("CartaoCredito2")); }
    void VencCartao1Exit() { vencimentoExit(QStringLiteral("VencCartao1")); }
    void VencCartao2Exit() { vencimentoExit(QStringLiteral("VencCartao2")); }
    // A negative protest term becomes 0.
    void PrazoProtestoExit();
    // The mobile's exit: the number laid out, and on Enter its check and the
    // operator of its prefix put into CodOpCel.
    bool CelularExit();

private:
    bool recusa(const QString& Controle, const QString& Aba = QStringLiteral("Dados Iniciais"));
    void mascaraPorTipo(bool Juridica);
    void cartaoExit(const QString& Controle);
    void vencimentoExit(const QString& Controle);
    bool validaData(const QString& Controle, QDate& Data, bool& Digitada);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaCadClie& porta_;
    TConsultasClientes consultas_;
    TCustomConnection* conexao_;
    QString prefixoCelular_;
};
