#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's point-of-sale settings: the single PARAPDV row read by
// the PDV order entry, its closing and the several-orders invoicing (credit
// and late-payment checks, stock and kit checks, price rules, the payment
// forms offered, printing and report layouts, search titles). One property
// per column, in the table's order, named after the column; texts are kept
// as stored, so a switch is on only when it holds the upper-case "S".
// CamposPesquisa lives in a text blob. The table has five more columns
// (DATAENTREGAPADRAO, SOLICITARSENHAINCLUIRPEDIDO,
// SOLICITARSENHAALTERARPEDIDO, KARDEXMOSTRAPRECOCUSTO,
// KARDEXMOSTRAPRECOVENDA) that this model does not carry and its DAO never
// writes.
class TParapdv {
    Q_GADGET
    MOVANTA_COLUNA(QString, Avisalimcredf10, {})
    MOVANTA_COLUNA(QString, Permiteimpf12, {})
    MOVANTA_COLUNA(int, Diassegurancabloqcheque, 0)
    MOVANTA_COLUNA(double, Txjurosch, 0)
    MOVANTA_COLUNA(QString, Bloqueiaprodutosavulsos, {})
    MOVANTA_COLUNA(QString, Bloqueiaitenssemcusto, {})
    MOVANTA_COLUNA(QString, Mostraultimopreco, {})
    MOVANTA_COLUNA(QString, Totaispdvcontser, {})
    MOVANTA_COLUNA(QString, Validacomponenteskit, {})
    MOVANTA_COLUNA(QString, Avisaestoqueminimo, {})
    MOVANTA_COLUNA(QString, Naovisualizaimpressao, {})
    MOVANTA_COLUNA(QString, Validaitensorcamento, {})
    MOVANTA_COLUNA(QString, Networkmarketing, {})
    MOVANTA_COLUNA(int, Precokit, 0)
    MOVANTA_COLUNA(QString, Validarmultiplos, {})
    MOVANTA_COLUNA(QString, Alterataxaretencao, {})
    MOVANTA_COLUNA(QString, Carnerave, {})
    MOVANTA_COLUNA(QString, Retencaolimitealemmaximo, {})
    MOVANTA_COLUNA(QString, Controleentregapdv, {})
    MOVANTA_COLUNA(QString, Podecancelarpedimportado, {})
    MOVANTA_COLUNA(QString, Senhacancelaencerramento, {})
    MOVANTA_COLUNA(QString, Importaorcprecoatual, {})
    MOVANTA_COLUNA(QString, Financeirosemcaixacheckout, {})
    MOVANTA_COLUNA(QString, Usaclienteavulsonopdv, {})
    MOVANTA_COLUNA(QString, Usaprecodovendedor, {})
    MOVANTA_COLUNA(QString, Usadescitempdv, {})
    MOVANTA_COLUNA(QString, Usadescgeralpdv, {})
    MOVANTA_COLUNA(QString, Usafechamentocaixanopdv, {})
    MOVANTA_COLUNA(QString, Ativaformadinheiro, {})
    MOVANTA_COLUNA(QString, Ativaformacheque, {})
    MOVANTA_COLUNA(QString, Ativaformareceber, {})
    MOVANTA_COLUNA(QString, Ativaformacredito, {})
    MOVANTA_COLUNA(QString, Ativaformaconvenio, {})
    MOVANTA_COLUNA(QString, Ativaformafinanceira, {})
    MOVANTA_COLUNA(QString, Titulopesqprodpreco, {})
    MOVANTA_COLUNA(QString, Titulopesqprodpreco2, {})
    MOVANTA_COLUNA(QString, Titulopesqprodpreco3, {})
    MOVANTA_COLUNA(QString, Titulopesqprodpreco4, {})
    MOVANTA_COLUNA(QString, Trocavendedorpdv, {})
    MOVANTA_COLUNA(QString, Incluicomissaorentabilidade, {})
    MOVANTA_COLUNA(QString, Bloqueiaprecoabaixopadrao, {})
    MOVANTA_COLUNA(QString, Usatabelafrete, {})
    MOVANTA_COLUNA(int, Numerodiasexibicaokardex, 0)
    MOVANTA_COLUNA(QString, Gerapedidofechamentocxasimples, {})
    MOVANTA_COLUNA(QString, Precotrocaatual, {})
    MOVANTA_COLUNA(QString, Tipovendapadrao, {})
    MOVANTA_COLUNA(QString, Avisarestoqueonline, {})
    MOVANTA_COLUNA(QString, Ordemkardexalfabetica, {})
    MOVANTA_COLUNA(QString, Imprimirparcelaformapgto, {})
    MOVANTA_COLUNA(QString, Caminhocarnerave, {})
    MOVANTA_COLUNA(QString, Numerarpdvpormaquina, {})
    MOVANTA_COLUNA(QString, Filtrarvendedoremp, {})
    MOVANTA_COLUNA(QString, Permitirvendaclibloq, {})
    MOVANTA_COLUNA(QString, Bloqtpvendacliente, {})
    MOVANTA_COLUNA(QString, Verificaatrasotodasfiliais, {})
    MOVANTA_COLUNA(int, Numeromaximoitens, 0)
    MOVANTA_COLUNA(QString, Importaentregaorc, {})
    MOVANTA_COLUNA(QString, Alteracomponenteskit, {})
    MOVANTA_COLUNA(QString, Validaestporgrupo, {})
    MOVANTA_COLUNA(QString, Utilizadav, {})
    MOVANTA_COLUNA(QString, Usavendedorcadusuario, {})
    MOVANTA_COLUNA(int, Formaconferencia, 0)
    MOVANTA_COLUNA(QString, Mostraobscliente, {})
    MOVANTA_COLUNA(QString, Usaconfcegapdv, {})
    MOVANTA_COLUNA(QString, Usaprioridadeentrega, {})
    MOVANTA_COLUNA(QString, Refaturar, {})
    MOVANTA_COLUNA(QString, Mostraprofissional, {})
    MOVANTA_COLUNA(double, Valorptbonus, 0)
    MOVANTA_COLUNA(QString, Imporcmotivonaovenda, {})
    MOVANTA_COLUNA(QString, Reservaestoque, {})
    MOVANTA_COLUNA(QString, Validareserva, {})
    MOVANTA_COLUNA(QString, Destacaprodimppdv, {})
    MOVANTA_COLUNA(QString, Senhasoaofaturar, {})
    MOVANTA_COLUNA(QString, Geralogtxtpdv, {})
    MOVANTA_COLUNA(QString, Caminhoravepdv, {})
    MOVANTA_COLUNA(QString, Truncarvalores, {})
    MOVANTA_COLUNA(QString, Preco_venda_abaixo_promocional, {})
    MOVANTA_COLUNA(QString, Altera_forma_pag_orc_importado, {})
    MOVANTA_COLUNA(QString, Configbina, {})
    MOVANTA_COLUNA(QString, Aceitarecebermais, {})
    MOVANTA_COLUNA(QString, Imprimeserienopdv, {})
    MOVANTA_COLUNA(QString, Consdesctpvendamax, {})
    MOVANTA_COLUNA(QString, Mostrarprodbloqueado, {})
    MOVANTA_COLUNA(QString, Validavdaavistafinalpdv, {})
    MOVANTA_COLUNA(QString, Permitealterarobs, {})
    MOVANTA_COLUNA(QString, Obrigacodautorizacaopdv, {})
    MOVANTA_COLUNA(QString, Obrigaserienaobaixaestoque, {})
    MOVANTA_COLUNA(QString, Logomarca, {})
    MOVANTA_COLUNA(QString, Estoquetodasfiliais, {})
    MOVANTA_COLUNA(QString, Vendersomentecodbarra, {})
    MOVANTA_COLUNA(QString, Confceganaofaturados, {})
    MOVANTA_COLUNA(int, Clientecomvendedorvinculado, 0)
    MOVANTA_COLUNA(QString, Utilizapedidocobservacaoblob, {})
    MOVANTA_COLUNA(QString, Validaqtdeperdida, {})
    MOVANTA_COLUNA(QString, Gerenciasomatorio, {})
    MOVANTA_COLUNA(QString, Exibetelademedida, {})
    MOVANTA_COLUNA(int, Impconveniocomtotalliquido, 0)
    MOVANTA_COLUNA_F(QString, CamposPesquisa, {}, "blob")
    MOVANTA_COLUNA(QString, Mensagem, {})
    MOVANTA_COLUNA(QString, LinkMensagem, {})
};

// PARAPDV on the connection given (not owned), through statements that name
// every column of the model, in whatever transaction the caller holds on
// the connection; with none the statement commits on its own.
class TParapdvDao : public TDaoParametros<TParapdv> {
public:
    explicit TParapdvDao(TSQLConnection* Conexao);

    // The first row the server returns, as a new model of the caller's;
    // nullptr when the table is empty. Database failures raise unchanged.
    std::unique_ptr<TParapdv> Busca();
    // Inserts a row with every column of the model; true. Raises "Ocorreu um
    // erro ao tentar inserir os dados da TParapdvDao.\rMotivo: " and the
    // cause.
    bool Insere(const TParapdv& Parapdv);
    // Writes every column of the model into every row of the table (it has
    // one); true also when the table is empty and nothing changed. Raises
    // "Ocorreu um erro ao tentar atualizar os dados da TParapdvDao.\rMotivo: "
    // and the cause.
    bool Atualiza(const TParapdv& Parapdv);
};
