#pragma once

#include <QString>
#include <optional>

// Settings of one installation that the program does not keep in the shared
// database: they live in "MovantaInstalacao.ini" in the program folder,
// section [Instalacao], and are read again at every call, so a change made by
// the installer takes effect without restarting.
//
//   SenhaPadraoAdministrador  the database server administrator's default
//                             password (empty: the embedded engine needs none)
//   ChaveCredenciais          the key of the stored-credential scrambler shared
//                             with the product line's configuration tools
//                             (0..65535; there is no built-in key)
//   TempoEsperaBloqueio       seconds a transaction waits on a locked row
//                             before the wait becomes an error (default 60)
//   SenhaInicialAdministrador the password the program's user ADMIN gets in a
//                             new database (stored only as a hash; empty:
//                             ADMIN gets no usable password)
//   PrefixoMotorRecusado      the start of a server engine version the login
//                             refuses (for example "3."); empty: none refused
//   EnderecoRegistrosUso      base address of the maker's usage-record service
//                             (a record is posted each time a screen opens);
//                             empty: no usage records are sent
//   EnderecoServicoVersoes    address of the maker's version service, where the
//                             version and database-identity reports are posted
//                             after a login; empty: no reports are sent
//   EnderecoIntegrador        address of the integrator file service used when
//                             the caller gives none; empty: the service is off
//   TempoEsperaServicos       seconds a request to any of these services may
//                             take before it is given up (default 30)
//   TamanhoMaximoResposta     MiB an answer of any of these services may hold;
//                             a larger one is cut off and counts as no answer
//                             (default 8)
//   TamanhoMaximoDownload     MiB a file downloaded from the maker (the
//                             remote-support program, the maker's slips) may
//                             hold (default 64)
//   SinalIntegracao           the file that the product line's integration
//                             program keeps while it runs: a pid file (its
//                             process must be alive) or a plain lock file;
//                             relative names are in the program folder;
//                             empty: the integration program is never running
//   EnderecoUniversidade      the address of the maker's training site
//   ServidorAtualizador       host of the product line's update server; empty:
//                             the machine named in VERSOESCAB.NOMESERVIDOR
//   PortaAtualizador          its TCP port (default 5555)
//   TempoEsperaAtualizador    seconds the update client waits for each answer
//                             of the server while checking (default 30)
//   TempoEsperaAtualizacao    seconds of silence of the server, while it runs
//                             an update, after which the client gives up
//                             (default 900)
//   CodigoCliente             the installation's client code with the maker
//                             (blank by default: steps that need it do nothing)
//   EnderecoRequisitosTecnicos  the address of the technical requirements
//                             document the login screen opens when the
//                             database names none (empty: nothing opens)
//   InstalacaoInterna         "S" on the maker's own installation, which sends
//                             no database-identity report (default off)
//   PastaRecursosFiscais      the folder of the fiscal support files the
//                             program installs (signer programs, schemas, the
//                             CEST table), one sub-folder per kind (EXEFILE,
//                             TEXT, DLLFILE) holding one file per resource
//                             name; relative names are in the program folder
//                             (default "recursos")
//   EmailSuporte              the support address the NFS-e e-mails of the
//                             maker's own installation name in their footer
//   G2KAServicoForaMunicipio  "S": a service the G2KA integration sends for
//                             another city than the provider's is marked as
//                             taxed outside the city ("R") (default off)
//   ProgramaCalculadora       the desktop calculator the main window's
//                             calculator button starts (a program name looked
//                             up on the PATH, or a full path; started without
//                             a shell and without arguments; default
//                             "gnome-calculator")
//   ProgramaJava              the Java runtime that starts the product line's
//                             Java tools beside the executable (such as the
//                             SPC / Serasa configuration); a program name
//                             looked up on the PATH, or a full path; started
//                             without a shell (default "java")
//   CofinsServicoClienteSimples  "S": the COFINS of service items is computed
//                             for customers in Simples Nacional as well
//                             (default off)
//   ServicosPorDescricao      "S": on invoices printed on pre-printed forms, a
//                             service item is also told by a description
//                             beginning with "SERVICO" (default off)
//   DozeLinhasAposItens       "S": those forms get twelve blank lines after
//                             the item area (default off)
//   ObsLinhasPorValor         "S": on those forms the observation takes one
//                             item line per "Valor" it holds (default off)
//   TIPOPRODUTONOGRUPO        "S": product groups are marked as products or
//                             services (default off)
//   EnderecoServicoBoleto     base address of the web service that registers
//                             bank slips online (empty: none configured)
//   ClienteServicoBoleto      the client id and secret the slip service is
//   SegredoServicoBoleto      called with (never logged nor shown)
//   EnderecoServicoCEP        base address of the postal-code web service
//                             (asked at <base>/cep/v1/<cep>); empty: the
//                             look-up is off
//   EnderecoServicoCPFCNPJ    base address of the maker's taxpayer-data
//                             service, with its port and base path (for
//                             example "http://host:2027/CpfCnpjAPI"); empty:
//                             the look-up is off
//   UsuarioServicoCPFCNPJ     the user name and the key text the taxpayer-data
//   ChaveServicoCPFCNPJ       service's login is computed from (the key is
//                             never logged nor shown)
//   ChaveAPITributaria        the key text the tax-data partner's request
//                             token is computed from (22 printable
//                             characters, the last a slash; never logged nor
//                             shown; there is no built-in key: empty, the
//                             token is computed without one, and the
//                             partner refuses it)
//   ChaveSenhaLiberacao       the key the release password of each movement
//                             date is derived from, shared with the maker's
//                             support (never logged nor shown; empty: the
//                             derivation uses an empty key)
//   RegistrosECFNotas         "S": an installation that works with fiscal
//                             printers and issues neither NFC-e nor SAT
//                             coupons: the NF-e send writes or removes the
//                             invoice's J1 and J2 registers (default off)
//   ManterNFSeFalhaComunicacao  "S": a service invoice whose NFS-e issue
//                             fails is kept, and the clerk told how to follow
//                             it up, instead of its billing being undone
//                             (default off)
//   IgnoraSaltoEmHomologacao  "S": the invoice issuing form does not check
//                             the numbering for jumps while the branch's
//                             NF-e environment is homologation (default off)
//   LeitorBiometrico          the fingerprint device of this workstation:
//                             "SIMULADO" the simulated reader; empty (default)
//                             or anything else: no reader, and the fingerprint
//                             buttons stay hidden
//   ArquivoLeitorSimulado     the file of the simulated reader (relative names
//                             are in the program folder; default
//                             "LeitorSimulado.txt")
//   ExibeOpcaoPipedrive       "S": the user register shows "Utiliza o
//                             Pipedrive" (default off)
//   EnderecoRecepcaoNF        base address of the maker's invoice store, where
//                             the installations' issued notes are kept (for
//                             example "http://host:2020/RecepcaoNF"); empty:
//                             the store is not asked
//   EnderecoServicoArquivoCartao  address of the maker's card-file
//                             reconciliation service, where its SOAP requests
//                             are posted; empty: the service is not configured
//                             and nothing is sent
//   EnderecoAliquotasISS      the web address of the municipal ISS rate table
//                             the ISS-rate alert shows and opens (empty: no
//                             address shown)
//   ServidorEmailPadrao       SMTP host of the installation's default sending
//                             account (its address and scrambled password are
//                             PARADIV rows); empty: none
//   RemetenteEmailPadrao      the sender name of that account
//   SenhaExclusivaPorUsuario  "S": the user register refuses a password that
//                             another user already has (default off)
//   TelefoneSuporte           the maker's support phone shown on the remote
//                             support screen when the database names none
//                             (empty: none shown)
//   Sha256AcessoRemoto        SHA-256 (hexadecimal) of the remote-support
//                             program the maker hands out; a downloaded file
//                             that differs is never started (empty: the
//                             download is refused)
//   EnderecoBoletosFabricante base address of the maker's slip service when
//                             the database names none (empty: the service is
//                             off)
//   EnderecoDocumentosFabricante base address of the maker's document server,
//                             where the authorities' certificate chains are
//                             downloaded from (empty: no chain is downloaded)
//   CopiaObservacaoDadosAdic  "S": the issuing form copies every line of the
//                             invoice's observation into its additional data
//   VerificaLimiteImpressaoPedido  "S": the issuing form prints the order of a
//                             run without invoice only when the customer's
//                             credit limit allows it (default off)
//   TextoICMSAntecipado       the wording of the ICMS-paid-in-advance line of
//                             the invoice's observation: 0 (default), 1 or 2
//   ImpPedidoIgnoraReceberLiquidado  "S": the entry form's order import
//                             takes an order whose receivables were settled
//                             (default off)
//   ImpPedidoIgnoraConferenciaEstoque  "S": the entry form's order import
//                             does not compare the stock movement of the
//                             order's and the invoice's operations (default
//                             off)
//   PisCofinsAliquotaZero     "S": the PIS/COFINS line of the additional data
//                             says the rate is reduced to zero, without the
//                             decree
//   ImportacaoDespesasIntegrais  "S": each invoice of an import entry printed
//                             on pre-printed forms keeps its freight,
//                             insurance and other expenses whole and its own
//                             total, instead of taking its share of the
//                             order's expenses (default off)
//   RenumeraDocumentosPLU     "S": once an invoice on pre-printed forms is
//                             committed, the at-sight receivables of an
//                             integrated sale take its number (default off)
//   BloqAltCliNivel2          "S": users at level 2 of the customer register
//                             may include customers but not alter them
//                             (default off)
//   VinculoFornecedorVendedor "S": the seller register always shows the
//                             seller's supplier and leaves its network
//                             controls enabled whatever the type (default
//                             off)
//   MetasVendedorPorValor     "S": the seller register's goals button opens
//                             the goals per seller and month instead of the
//                             commission per goal (default off)
//   RateioCustoSemDeduzirIPI  "S": the test of the cost-price formula on the
//                             billing parameters takes the item's share of
//                             the invoice over the invoice's base without
//                             deducting its IPI (default off)
namespace instalacao {

QString arquivo();

QString SenhaPadraoAdministrador();
// Nothing when the setting is missing or not a number in range.
std::optional<quint16> ChaveCredenciais();
int TempoEsperaBloqueio();
QString SenhaInicialAdministrador();
// Takes "SenhaInicialAdministrador" out of the settings file once a database
// holds its hash, leaving the rest of the file as it was. False when the file
// could not be written.
bool RetirarSenhaInicialAdministrador();
QString PrefixoMotorRecusado();

QString EnderecoRegistrosUso();
QString EnderecoServicoVersoes();
QString EnderecoIntegrador();
int TempoEsperaServicos();
int TamanhoMaximoResposta();
int TamanhoMaximoDownload();
QString SinalIntegracao();
QString EnderecoUniversidade();
QString ServidorAtualizador();
quint16 PortaAtualizador();
int TempoEsperaAtualizador();
int TempoEsperaAtualizacao();
QString CodigoCliente();
QString EnderecoRequisitosTecnicos();
QString TelefoneSuporte();
QString Sha256AcessoRemoto();
QString EnderecoBoletosFabricante();
QString EnderecoDocumentosFabricante();
bool InstalacaoInterna();
bool G2KAServicoForaMunicipio();
QString EmailSuporte();
// Absolute, ending in '/'.
QString PastaRecursosFiscais();
QString ProgramaCalculadora();
QString ProgramaJava();

bool CofinsServicoClienteSimples();
bool ServicosPorDescricao();
bool DozeLinhasAposItens();
bool ObsLinhasPorValor();
bool TipoProdutoNoGrupo();
// The sale types carry a seller (the database's TIPOVENDA has CODVENDEDOR).
bool VendedorNoTipoVenda();
bool ExibeOpcaoPipedrive();
bool SenhaExclusivaPorUsuario();
bool RegistrosECFNotas();
bool ManterNFSeFalhaComunicacao();
// The invoice issuer's error text after a billing is shown to the clerk.
bool MostraErroEmissaoNota();
bool CopiaObservacaoDadosAdic();
bool VerificaLimiteImpressaoPedido();
// 0, 1 or 2; 0 when missing or out of range.
int TextoICMSAntecipado();
bool PisCofinsAliquotaZero();
bool BloqAltCliNivel2();
bool IgnoraSaltoEmHomologacao();
bool ImpPedidoIgnoraReceberLiquidado();
bool ImpPedidoIgnoraConferenciaEstoque();
bool ImportacaoDespesasIntegrais();
bool RenumeraDocumentosPLU();
bool VinculoFornecedorVendedor();
bool MetasVendedorPorValor();

QString EnderecoServicoBoleto();
QString ClienteServicoBoleto();
QString SegredoServicoBoleto();
QString EnderecoServicoCEP();
QString EnderecoServicoCPFCNPJ();
QString UsuarioServicoCPFCNPJ();
QString ChaveServicoCPFCNPJ();
QString ChaveAPITributaria();
QString ChaveSenhaLiberacao();

QString EnderecoRecepcaoNF();
QString EnderecoServicoArquivoCartao();
QString EnderecoAliquotasISS();
QString ServidorEmailPadrao();
QString RemetenteEmailPadrao();

QString LeitorBiometrico();
// Absolute path.
QString ArquivoLeitorSimulado();
bool RateioCustoSemDeduzirIPI();

}  // namespace instalacao
