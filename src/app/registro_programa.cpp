/*
 * Runs the registration functions of the program's libraries in one fixed sequence. It is called
 * from main after the core screens are registered and PIniciaRotinas has run, and before the local
 * database is prepared. The main window and its connection are not covered here, because main
 * registers them later, once the menu object exists.
 */
#include "app/registro_programa.h"

#include "access/screens/registro_telas_acesso.h"
#include "dbupgrade/registro_atualizacao_bd.h"
#include "dbupgrade/screens/registro_telas_atualizacao_bd.h"
#include "finance/screens/registro_telas_finance.h"
#include "invoicing/registro_invoicing.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/registro_modelo.h"
#include "model/screens/registro_telas_modelo.h"
#include "nfe/registro_nfe.h"
#include "nfe/send/screens/f_enviar_nfe.h"
#include "nfse/engine/registrar_nfse.h"
#include "nfse/screens/frm_progresso_nfse.h"
#include "nfse/support/atualizar_nfe.h"
#include "printing/screens/registro_telas_impressao.h"
#include "refdata/registro_refdata.h"
#include "registers/screens/registro_telas_registers.h"
#include "refdata/screens/registro_telas_refdata.h"
#include "rotinas/registro_rotinas.h"
#include "rotinas/screens/registro_telas_rotinas.h"
#include "sales/registro_sales.h"
#include "sales/screens/registro_telas_sales.h"
#include "shell/screens/registro_telas_shell.h"

void registrarPrograma()
{
    registrarRotinas();
    registrarTelasRotinas();
    registrarRefdata();
    registrarTelasRefdata();
    registrarTelasAcesso();
    registrarTelasImpressao();
    registrarTelasShell();
    registrarModelo();
    registrarTelasModelo();
    registrarInvoicing();
    registrarTelasInvoicing();
    registrarSales();
    registrarTelasSales();
    registrarTelasRegisters();
    registrarTelasFinance();
    registrarNfe();
    registrarTelasNFe();
    registrarNFSe();
    registrarSuporteNFSe();
    registrarTelasNFSe();
    // This pair must be in place before main calls AtualizarEstruturaNaPartida, which runs ahead
    // of the main window's creation; moving it to a later start-up stage would leave that update
    // without its registrations.
    registrarAtualizacaoBD();
    // An older database's structure is brought up to date in this window.
    registrarTelasAtualizacaoBD();
}
