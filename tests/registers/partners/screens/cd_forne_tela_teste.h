#pragma once

// What the supplier register's screen tests type and need: the rows a
// valid supplier refers to, and the typing of one through the widgets.
#include "registers/partners/screens/cd_forne.h"
#include "support/banco_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace cdForneTelaTeste {

// A state, a city of it, a supplier type, an accounting account, a cash
// account; CNPJ/CPF and state registration only warned about.
inline void referencias(BancoDeTeste& Banco)
{
    Banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 0) "
                   "MATCHING (ESTADO)");
    Banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00015', 'SAO PAULO', 'SP')");
    Banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'INDUSTRIA')");
    Banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                   "VALUES (101, '2.1.01', 'FORNECEDORES', 'A')");
    Banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'COMPRAS', 'D')");
    Banco.executar("UPDATE PARACAD SET BLOQCGCINVFOR = 'N', BLOQIEINVFOR = 'N'");
    Banco.executar("UPDATE PARAFAT SET BLOQUEIACPFCGC = 0");
}

inline QLineEdit* edit(TFCdForne* Tela, const QString& Nome)
{
    return qobject_cast<QLineEdit*>(Tela->ControlesNomeados().Controle(Nome));
}

// Types into a field as the user does, after putting the focus there with
// the mouse (no Enter: its checks wait for OK).
inline void digitar(TFCdForne* Tela, const QString& Campo, const QString& Texto)
{
    QLineEdit* e = edit(Tela, Campo);
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, Texto);
    QApplication::processEvents();
}

// Every field a legal-person supplier needs, but the number when SemNumero.
inline void digitarFornecedor(TFCdForne* Tela, const QString& Nome, bool SemNumero = false)
{
    digitar(Tela, QStringLiteral("CodTipoPes"), QStringLiteral("j"));
    digitar(Tela, QStringLiteral("CGCCPF"), QStringLiteral("11222333000181"));
    digitar(Tela, QStringLiteral("Nome"), Nome);
    digitar(Tela, QStringLiteral("NomeFantasia"), QStringLiteral("fantasia ") + Nome);
    digitar(Tela, QStringLiteral("Endereco"), QStringLiteral("rua das flores"));
    if (!SemNumero)
        digitar(Tela, QStringLiteral("Numero"), QStringLiteral("100"));
    digitar(Tela, QStringLiteral("Bairro"), QStringLiteral("centro"));
    digitar(Tela, QStringLiteral("Estado"), QStringLiteral("sp"));
    digitar(Tela, QStringLiteral("CodCidade"), QStringLiteral("15"));
    digitar(Tela, QStringLiteral("Cep"), QStringLiteral("01001000"));
    digitar(Tela, QStringLiteral("InscEst"), QStringLiteral("isento"));
    digitar(Tela, QStringLiteral("ContaRedu"), QStringLiteral("101"));
}

}  // namespace cdForneTelaTeste
