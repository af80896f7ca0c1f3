#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's general parameters: the single PARACAD row (captions
// of the registers' free fields, policies for invalid taxpayer numbers,
// audit switches, release passwords, the e-mail sender, cost and price
// options, label layouts, e-commerce and feature switches). One property per
// column, in the table's order; each column is the property's name in upper
// case except BloqueiaAlteracaoCNPJCPFCliente (BLOQALTCNPJCPFCLIENTE). The
// table has seven more columns that this model does not carry.
//
// The three truth values are stored as 1 or 0: ExibePrecoCustoUltimasEntradas
// and BloqueiaAlteracaoCNPJCPFCliente in integer columns,
// AuditoriaCancelamento in a one-character text column ("1"/"0").
// BuscaCEPBrasilApi starts at 1 (the postal-code web look-up is on), also
// when the column is missing from an older database.
class TParacad {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Bloqclidebito, {})
    MOVANTA_COLUNA(QString, Campolivreforn1, {})
    MOVANTA_COLUNA(QString, Campolivreforn2, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(int, Anobase, 0)
    MOVANTA_COLUNA(QString, Icmsporregiao, {})
    MOVANTA_COLUNA(QString, Campolivreclie1, {})
    MOVANTA_COLUNA(QString, Campolivreclie2, {})
    MOVANTA_COLUNA(QString, Campolivreclie3, {})
    MOVANTA_COLUNA(QString, Campolivreclie4, {})
    MOVANTA_COLUNA(QString, Campolivreprod1, {})
    MOVANTA_COLUNA(QString, Campolivreprod2, {})
    MOVANTA_COLUNA(QString, Campolivreprod3, {})
    MOVANTA_COLUNA(QString, Campolivreprod4, {})
    MOVANTA_COLUNA(QString, Usarcepcorreios, {})
    MOVANTA_COLUNA(QString, Usarlog, {})
    MOVANTA_COLUNA_F(bool, AuditoriaCancelamento, false, "nova")
    MOVANTA_COLUNA(QString, Usarrelacaofor, {})
    MOVANTA_COLUNA(QString, Numidenttef, {})
    MOVANTA_COLUNA(QString, Logotipo, {})
    MOVANTA_COLUNA(QString, Usarinterg, {})
    MOVANTA_COLUNA(QString, Usarinteg, {})
    MOVANTA_COLUNA(QString, Codigofeed1, {})
    MOVANTA_COLUNA(QString, Codigofeed2, {})
    MOVANTA_COLUNA(QString, Codclienteemp, {})
    MOVANTA_COLUNA(QString, Ultcodorc, {})
    MOVANTA_COLUNA(QString, Altprecoorc, {})
    MOVANTA_COLUNA(QString, Bloqcliaocadastrar, {})
    MOVANTA_COLUNA(QString, Senhalib, {})
    MOVANTA_COLUNA(QString, Codfornecemp, {})
    MOVANTA_COLUNA(QString, Formapgtochpre, {})
    MOVANTA_COLUNA(QString, Formapgtoreceb, {})
    MOVANTA_COLUNA(QString, Formapgtoconv, {})
    MOVANTA_COLUNA(QString, Substribsaida, {})
    MOVANTA_COLUNA(QString, Campolivreclie5, {})
    MOVANTA_COLUNA(QString, Campolivreclie6, {})
    MOVANTA_COLUNA(QString, Campolivreclie7, {})
    MOVANTA_COLUNA(QString, Campolivreclie8, {})
    MOVANTA_COLUNA(QString, Campolivreclie9, {})
    MOVANTA_COLUNA(QString, Calvpvmediocusto, {})
    MOVANTA_COLUNA(QString, Campolivreclie10, {})
    MOVANTA_COLUNA(QString, Calcpvmediocusto, {})
    MOVANTA_COLUNA(QString, Liquidardocavistarec, {})
    MOVANTA_COLUNA(QString, Liquidardocavistapagar, {})
    MOVANTA_COLUNA(QString, Abrircombofiliais, {})
    MOVANTA_COLUNA(QString, Configurar, {})
    MOVANTA_COLUNA(QString, Senhacusto, {})
    MOVANTA_COLUNA(int, Avisarprodsemestoque, 0)
    MOVANTA_COLUNA(double, Prazomedioorc, 0)
    MOVANTA_COLUNA(double, Criteriopreco2, 0)
    MOVANTA_COLUNA(double, Criteriopreco3, 0)
    MOVANTA_COLUNA(QString, Pedircontacxaprod, {})
    MOVANTA_COLUNA(QString, Nopdifaliq, {})
    MOVANTA_COLUNA(QString, Campolivrenf1, {})
    MOVANTA_COLUNA(QString, Campolivrenf2, {})
    MOVANTA_COLUNA(QString, Campolivrenf3, {})
    MOVANTA_COLUNA(QString, Campolivrenf4, {})
    MOVANTA_COLUNA(QString, Faltalote, {})
    MOVANTA_COLUNA(QString, Dadosoftalmologicoscli, {})
    MOVANTA_COLUNA(QString, Desabilitadescorc, {})
    MOVANTA_COLUNA(QString, Tipovendapospg, {})
    MOVANTA_COLUNA(QString, Mascaratelefone, {})
    MOVANTA_COLUNA(int, Retcustoantnf, 0)
    MOVANTA_COLUNA(QString, Bloqcgcinvcli, {})
    MOVANTA_COLUNA(QString, Bloqieinvcli, {})
    MOVANTA_COLUNA(QString, Bloqcgcinvfor, {})
    MOVANTA_COLUNA(QString, Bloqieinvfor, {})
    MOVANTA_COLUNA(QString, Bloqcgcinvtrn, {})
    MOVANTA_COLUNA(QString, Bloqieinvtrn, {})
    MOVANTA_COLUNA(int, Decimaisprecocusto, 0)
    MOVANTA_COLUNA(QString, Senhaproposta, {})
    MOVANTA_COLUNA(QString, Avisaserie, {})
    MOVANTA_COLUNA(QString, Codmoedadolar, {})
    MOVANTA_COLUNA(QString, Histmedia3meses, {})
    MOVANTA_COLUNA(int, Difnfentradaprod, 0)
    MOVANTA_COLUNA(double, Toldifnfentrada, 0)
    MOVANTA_COLUNA(QString, Usargenpdv, {})
    MOVANTA_COLUNA_F(int, Permitevendaclientebloqueado, 0, "nova")
    MOVANTA_COLUNA(QString, Usardescmaxprod, {})
    MOVANTA_COLUNA(double, Isspadrao, 0)
    MOVANTA_COLUNA(double, Icmspadrao, 0)
    MOVANTA_COLUNA(QString, Travaabaixoprecocusto, {})
    MOVANTA_COLUNA(QString, Checatotaisfinalpdv, {})
    MOVANTA_COLUNA(QString, Prazocartao, {})
    MOVANTA_COLUNA(QString, Pesqcadprodmantercontexto, {})
    MOVANTA_COLUNA(QString, Dadosestatisticosipinfent, {})
    MOVANTA_COLUNA(QString, Habilitacamposintegcondpag, {})
    MOVANTA_COLUNA(QString, Senhaparatroca, {})
    MOVANTA_COLUNA(QString, Integrawebretaguarda, {})
    MOVANTA_COLUNA(QString, Mostravaloripi, {})
    MOVANTA_COLUNA(QString, Solicitasenhaalcadaparametros, {})
    MOVANTA_COLUNA(QString, Acessacadusuariosomenteservidor, {})
    MOVANTA_COLUNA(QString, Controlafarmaciapopular, {})
    MOVANTA_COLUNA(QString, Alteraprecocustoinvent, {})
    MOVANTA_COLUNA(QString, Nomerelcomis, {})
    MOVANTA_COLUNA(QString, Configimpressoraporfilial, {})
    MOVANTA_COLUNA(QString, Usarvendedorcliente, {})
    MOVANTA_COLUNA(QString, Conveniofarmacia, {})
    MOVANTA_COLUNA(QString, Campolivrenf5, {})
    MOVANTA_COLUNA(QString, Campolivrenf6, {})
    MOVANTA_COLUNA(QString, Campolivrenf7, {})
    MOVANTA_COLUNA(QString, Campolivrenf8, {})
    MOVANTA_COLUNA(QString, Campolivrenf9, {})
    MOVANTA_COLUNA(QString, Codempresaprod, {})
    MOVANTA_COLUNA(QString, Tributacaoicmsempresa, {})
    MOVANTA_COLUNA(QString, Modeloleitordigital, {})
    MOVANTA_COLUNA(QString, Usafarmpopimp, {})
    MOVANTA_COLUNA(QString, Conveniofarmpopimp, {})
    MOVANTA_COLUNA(QString, Gerareceberemprestimo, {})
    MOVANTA_COLUNA(QString, Alteraprecoetiqueta, {})
    MOVANTA_COLUNA(QString, Gravarreceitas, {})
    MOVANTA_COLUNA(double, Codmedicoemp, 0)
    MOVANTA_COLUNA(QString, Obrigalimitecredito, {})
    MOVANTA_COLUNA(int, Comissaofornecedor, 0)
    MOVANTA_COLUNA(QString, Nomeremetentesmtp, {})
    MOVANTA_COLUNA(QString, Emailremetentesmtp, {})
    MOVANTA_COLUNA(QString, Servidorsmtp, {})
    MOVANTA_COLUNA(int, Portasmtp, 0)
    MOVANTA_COLUNA(QString, Requerautentsmtp, {})
    MOVANTA_COLUNA(QString, Usuarioautentsmtp, {})
    MOVANTA_COLUNA(QString, Senhaautentsmtp, {})
    MOVANTA_COLUNA_F(QString, Assinaturasmtp, {}, "blob")
    MOVANTA_COLUNA(QString, Filiallocal, {})
    MOVANTA_COLUNA(QString, Senhalibecf, {})
    MOVANTA_COLUNA(QString, Imprimeetiquetavolume, {})
    MOVANTA_COLUNA(QString, Raveetiquetavenda, {})
    MOVANTA_COLUNA(QString, Raveetiquetadevtrans, {})
    MOVANTA_COLUNA(int, Acessofiliallocal, 0)
    MOVANTA_COLUNA(QString, Cor_pedidofaturado, {})
    MOVANTA_COLUNA(QString, Cor_pedidonaofaturado, {})
    MOVANTA_COLUNA(QString, Pesquisamostrafotoprod, {})
    MOVANTA_COLUNA(int, Portacomunicacao, 0)
    MOVANTA_COLUNA(QString, Habilitaecommerce, {})
    MOVANTA_COLUNA(QString, Devolucaomanterprecocustomedio, {})
    MOVANTA_COLUNA(QString, Obriga_dados_st_produto, {})
    MOVANTA_COLUNA(int, Precoecommerce, 0)
    MOVANTA_COLUNA(int, Localizaprodutoporempresa, 0)
    MOVANTA_COLUNA(int, UsaConversaoPrecoEtq, 0)
    MOVANTA_COLUNA_F(int, ICMSPFForaUFProdSTEnt, 0, "nova")
    MOVANTA_COLUNA_F(bool, ExibePrecoCustoUltimasEntradas, false, "nova")
    MOVANTA_COLUNA_F(int, ClienteUtilizaEnderecoUnico, 0, "nova")
    MOVANTA_COLUNA_F(bool, BloqueiaAlteracaoCNPJCPFCliente, false, "nova,coluna=BLOQALTCNPJCPFCLIENTE")
    MOVANTA_COLUNA_F(int, UsaIntegracaoComCatalogoDigital, 0, "nova")
    MOVANTA_COLUNA_F(int, BuscaCEPBrasilApi, 1, "nova")
    MOVANTA_COLUNA_F(QString, BloqLoginDataSupServ, {}, "nova")
    MOVANTA_COLUNA_F(int, AtualizaMVGeralInventa, 0, "nova")
    MOVANTA_COLUNA_F(QString, EnviaArqFiscInternet, {}, "nova")
};

// Loads and writes the PARACAD row on the connection given (not owned), in
// whatever transaction the caller holds on the connection; nothing here
// starts, commits or rolls back one.
class TParacadDao : public TDaoParametros<TParacad> {
public:
    explicit TParacadDao(TSQLConnection* Conexao);

    // The first row the server returns, or nullptr when the table is empty.
    // The nine columns added by later versions of the table
    // (AuditoriaCancelamento and the last eight, from ICMSPFForaUFProdSTEnt
    // on) are read only where the table has them; the property keeps its
    // starting value otherwise. Every other column is required: a missing
    // one, like any database error, passes to the caller unchanged.
    std::unique_ptr<TParacad> Busca();
    // Inserts a row with every column; true when a row was inserted. A
    // failure is raised as "Ocorreu um erro ao tentar inserir os dados da
    // TParacadDao.", a carriage return, "Motivo: " and the cause.
    bool Inserir(const TParacad& Paracad);
    // Overwrites every row of the table (it holds one) with every column;
    // false on an empty table. A failure is raised as "Ocorreu um erro ao
    // tentar atualizar os dados da TParacadDao.", a carriage return,
    // "Motivo: " and the cause. A database error keeps its codes.
    bool Atualizar(const TParacad& Paracad);
    // NAOCHECAINTEG of the first row is "S": the integration program need
    // not be running. False where the table lacks the column or has no row.
    bool NaoChecaIntegracao();
    // The product register's switches of the row (dollar prices, cost
    // decimals, ICMS per company, statistics of the last entries, sale-price
    // basis, search photo, per-branch location, label price conversion) from
    // the object, in one UPDATE without WHERE; the other columns left as
    // they are. The rows changed.
    int GravaCadastroProduto(const TParacad& Paracad);
    // The colours of billed and unbilled orders in every row.
    // Sets HISTMEDIA3MESES ("S" or "N") of every row.
    void GravaHistMedia3Meses(const QString& Valor);
    void GravaCoresPedidos(const QString& CorFaturado, const QString& CorNaoFaturado);
    // The billing parameters screen: the columns named (program constants,
    // never outside text) set to their values in every row; the rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
