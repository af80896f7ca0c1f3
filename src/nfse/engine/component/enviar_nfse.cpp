/*
 * Runs one NFS-e operation against the registered component. Each public run hands its work to
 * executa, which configures the component, does the work and turns an exception into the returned
 * text. Issuing first builds the whole NFS-e from the invoice, the logged branch, its settings and
 * the taker. The runs copy parts of the answer into the object's public fields and end in
 * TratarRetorno, whose text is empty on success. Branch and settings come from the session, so a
 * branch must be logged in before a run.
 */
#include "nfse/engine/component/enviar_nfse.h"

#include "nfse/engine/common/consultas_nfse.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"

namespace {

const QString kSaoPaulo = QStringLiteral("3550308");

// The settings of the logged branch; an empty row when it has none.
TParanfse paranfseEnvio()
{
    // The caller gets its own copy, so it works on the same values to its end and needs no null
    // check.
    const std::shared_ptr<const TParanfse> p = TParametrosBO::get()->RetornaParanfse();
    return p ? *p : TParanfse();
}

// The state, not the city, separates the two company types. With a branch in "SP", a company in
// "SP" or without a state is JuridicaDoMunicipio and one in "MG" is JuridicaForaMunicipio.
TTomadorNfseComponente tipoTomadorEnvio(const QString& Pessoa, const QString& Estado, const QString& EstadoFilial)
{
    if (Pessoa.trimmed() == QLatin1String("F"))
        return TTomadorNfseComponente::PessoaFisica;
    if (Estado.trimmed().isEmpty() || Estado == EstadoFilial)
        return TTomadorNfseComponente::JuridicaDoMunicipio;
    return TTomadorNfseComponente::JuridicaForaMunicipio;
}

// Description (the order item's free text when there is one) and NBS code
// of an invoice item's product.
struct TProdutoEnvioNFSe {
    QString Descricao;
    QString CodigoNBS;
};

// The item's own order code wins and the invoice's stands in when the item has none. If the lookup
// finds nothing, Descricao stays empty and the item is still sent with its quantity and value.
TProdutoEnvioNFSe produtoEnvioNFSe(TSQLConnection* Conexao, const TNfsaidc& Nota, const TNfsaidi& Item)
{
    TProdutoEnvioNFSe p;
    QString livre;
    QString descricao;
    if (TConsultasNFSe::ProdutoDoItem(Conexao, Nota.GetCodempresa(), Nota.GetTipopedido(),
                                      Item.GetCodpedido().isEmpty() ? Nota.GetCodpedido() : Item.GetCodpedido(),
                                      Item.GetIdItem(), Item.GetCodprod(), descricao, p.CodigoNBS, livre))
        p.Descricao = livre.trimmed().isEmpty() ? descricao : livre;
    return p;
}

// The item's value sent to the city hall.
double valorItemEnvioNFSe(const TNfsaidi& Item, bool ABNT)
{
    // The unit discount is multiplied by the quantity, while the apportioned discount and the
    // surcharge apply once to the whole line. Price 10.00, unit discount 1.00, quantity 3,
    // apportioned 2.00 and surcharge 0.50 give 9.00 * 3 - 2.00 + 0.50 = 25.50.
    const double bruto = (Item.GetPrecounit() - Item.GetDescontovlr()) * Item.GetQuantidade() - Item.GetDescrateado()
                         + Item.GetTotAcrescimo();
    return ABNT ? TFuncoes::ArredondarABNT(2, bruto, 0.00001) : TFuncoes::Arredondar(2, bruto);
}

QString quantidadeEnvioNFSe(double Valor) { return QString::number(Valor, 'g', 15); }

}  // namespace

TEnviarNFSe::TEnviarNFSe(TSQLConnection* Conexao, int Operacao_) : Operacao(Operacao_), conexao_(Conexao) {}

void TEnviarNFSe::PMostraMensagem(const QString& Texto)
{
    // Logged before the callback, so the step is recorded even without a window. The callback is
    // optional, and calling an empty std::function would throw.
    GetLogNFSe()->Debug(this, Texto);
    if (MostraMensagem)
        MostraMensagem(Texto);
}

INfseComponente& TEnviarNFSe::componente() const { return Registro<INfseComponente>::exigido(); }

template <class Trabalho>
QString TEnviarNFSe::executa(const QString& Status, Trabalho&& Corpo)
{
    // The status callback and the configuration are inside the try as well, so their exceptions
    // also come back as text. Configurar has to precede the work, which talks to the component
    // with these settings.
    try {
        PMostraMensagem(Status);
        componente().Configurar(ConfigurarComponente());
        Retorno = Corpo();
    } catch (const std::exception& e) {
        Retorno = MensagemDe(e);
        GetLogNFSe()->Erro(this, Retorno);
    }
    return Retorno;
}

QString TEnviarNFSe::EnviarNFSe(const TNfsaidc& Nfsaidc, const TComplnf* Complnf,
                                const TListaservicosnfse* ServicoNFSe, int Lote, int NumeroRPS)
{
    return executa(QStringLiteral("Gerando NFS-e"), [&] {
        // PreencherNFSe takes the RPS number before the batch, the reverse of this method's own
        // order. Both are int, so a swap would compile without a warning.
        const TNfseComponente nfse = PreencherNFSe(Nfsaidc, Complnf, ServicoNFSe, NumeroRPS, Lote);
        PMostraMensagem(QStringLiteral("Transmitindo NFS-e"));
        const TRespostaNfseComponente r = componente().Emitir(nfse);
        // Stored before TratarRetorno runs, because its log lines quote NumeroNFSe. The documents
        // are therefore also available to the caller when the answer lists errors.
        NumeroNFSe = r.NumeroNFSe;
        Protocolo = r.Protocolo;
        CodigoVerificacao = r.CodigoVerificacao;
        XmlEnvio = r.XmlEnvio;
        XmlRetorno = r.XmlRetorno;
        return TratarRetorno(r, QStringLiteral("na NFS-e "), 0);
    });
}

QString TEnviarNFSe::CancelarNFSe(const TNfsaidc& Nfsaidc)
{
    return executa(QStringLiteral("Cancelando NFS-e"), [&] {
        // Only the two documents are taken from this answer. NumeroNFSe, Protocolo and
        // CodigoVerificacao keep what the object already held, and the log lines of TratarRetorno
        // quote that number.
        const TRespostaNfseComponente r =
            componente().Cancelar(Nfsaidc.GetNumeronfse(), paranfseEnvio().GetSerierps(), CodigoCancelamento);
        XmlEnvio = r.XmlEnvio;
        XmlRetorno = r.XmlRetorno;
        return TratarRetorno(r, QStringLiteral("no cancelamento da NFS-e "), 1);
    });
}

QString TEnviarNFSe::ConsultarNFSe(int NumeroRPS)
{
    return executa(QStringLiteral("Consultando NFS-e"), [&] {
        GetLogNFSe()->Debug(this, QStringLiteral("Consultando NFS-e por RPS"));
        // The RPS is looked up by its number together with the series and type in the current
        // settings, so these must still be the ones it was issued with.
        const TParanfse p = paranfseEnvio();
        const TRespostaNfseComponente r =
            componente().ConsultarPorRps(QString::number(NumeroRPS), p.GetSerierps(), p.GetTiporps());
        NumeroNFSe = r.NumeroNFSe;
        Protocolo = r.Protocolo;
        CodigoVerificacao = r.CodigoVerificacao;
        XmlRetorno = r.XmlRetorno;
        GetLogNFSe()->Debug(this, QStringLiteral("XmlRetorno: ") + XmlRetorno);
        return TratarRetorno(r, QStringLiteral("na consulta do RPS da NFS-e "), 2);
    });
}

QString TEnviarNFSe::TratarRetorno(const TRespostaNfseComponente& Resposta, const QString& Rotulo, int Op)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Tratando retorno"));
    TFiliais* filial = TSessao::get()->RetornaFilial();
    const std::unique_ptr<TCidades> cidade = TCidadesDao(conexao_).Busca(filial->GetCodcidade());
    // Without a city row for the branch this is false, and alerts count as errors.
    const bool saoPaulo = cidade && cidade->GetCodmunicipio() == kSaoPaulo;
    QStringList linhas;
    // Every message is logged, but only a counted one adds its four lines to the result. One error
    // and one alert give eight lines in general and four in São Paulo, where an answer with alerts
    // alone is thus a success.
    const auto lista = [&](const QList<TMensagemNfseComponente>& Mensagens, const QString& Tipo, bool Conta) {
        for (const TMensagemNfseComponente& m : Mensagens) {
            GetLogNFSe()->Debug(this, Tipo + Rotulo + NumeroNFSe + QLatin1Char(' ') + m.Descricao);
            if (!Conta)
                continue;
            linhas << QStringLiteral("Código  : ") + m.Codigo << QStringLiteral("Mensagem: ") + m.Descricao
                   << QStringLiteral("Correção: ") + m.Correcao << QStringLiteral("---------");
        }
    };
    // The cancellation's log lines have their own spelling.
    const bool cancelamento = Op == 1;
    lista(Resposta.Erros, cancelamento ? QStringLiteral("Erros(s) ") : QStringLiteral("Erro(s) "), true);
    lista(Resposta.Alertas, cancelamento ? QStringLiteral("Alertas(s) ") : QStringLiteral("Alerta(s) "), !saoPaulo);
    if (Op == 0 && Resposta.Erros.isEmpty())
        GetLogNFSe()->Debug(this, QStringLiteral("Nenhum erro na NFS-e ") + NumeroNFSe);
    if (Op == 0 && Resposta.Alertas.isEmpty())
        GetLogNFSe()->Debug(this, QStringLiteral("Nenhum alerta na NFS-e ") + NumeroNFSe);
    // No counted message gives an empty text, which callers read as success. A counted one always
    // brings its labels, so even an error without code or description makes the text non-empty.
    const QString texto = linhas.join(QLatin1Char('\n'));
    if (!texto.trimmed().isEmpty())
        GetLogNFSe()->Debug(this, texto);
    return texto;
}

TConfiguracaoNfseComponente TEnviarNFSe::ConfigurarComponente() const
{
    GetLogNFSe()->Debug(this, QStringLiteral("Configurando componente \"ACBrNFSeX\""));
    const TParanfse p = paranfseEnvio();
    TFiliais* filial = TSessao::get()->RetornaFilial();
    const std::unique_ptr<TCidades> cidade = TCidadesDao(conexao_).Busca(filial->GetCodcidade());
    // One switch drives three values that belong together: with "S" the batch is consulted after
    // sending, with a wait of 15000 and an interval of 5000. Otherwise there is no such
    // consultation, and they are 0 and 1000.
    const bool assincrono = p.GetUSAMODOASSINCRONO() == QLatin1String("S");
    TConfiguracaoNfseComponente c;
    c.NumeroSerieCertificado = NumeroSerieCertificado;
    c.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    c.ConsultaLoteAposEnvio = assincrono;
    c.CNPJEmitente = filial->GetCgc();
    c.InscricaoMunicipal = filial->GetInscmunicipal();
    c.RazaoSocial = filial->GetRazaosocial();
    // Access data are filled for two city hall codes only: 9 takes user and password from the
    // settings, 34 takes password and phrase from the branch. For other codes these fields keep
    // their defaults, so another city hall that needs a login needs its own case here.
    if (p.GetPrefeitura() == 9) {
        c.WSUser = p.GetUSUARIOPREFEITURA();
        c.WSSenha = p.GetSENHAPREFEITURA();
    } else if (p.GetPrefeitura() == 34) {
        c.WSSenha = filial->GetSenhaISSDigital();
        c.WSFraseSecr = filial->GetFraseISSDigital();
    }
    c.Ambiente = p.GetTipoambiente();
    c.UF = filial->GetEstado();
    c.AguardarConsultaRet = assincrono ? 15000 : 0;
    c.Tentativas = 5;
    c.IntervaloTentativas = assincrono ? 5000 : 1000;
    c.TimeOut = p.GetTIMEOUT();
    c.PathSchemas = FDiretorioXSDNFSe();
    c.PathSalvar = p.GetDiretorioxml();
    c.CodigoMunicipio = cidade ? cidade->GetCodmunicipio().toInt() : 0;
    return c;
}

TNfseComponente TEnviarNFSe::PreencherNFSe(const TNfsaidc& Nota, const TComplnf* Compl,
                                           const TListaservicosnfse* Servico, int NumeroRPS, int Lote) const
{
    GetLogNFSe()->Debug(this, QStringLiteral("Preenchendo dados da NFS-e"));
    GetLogNFSe()->Debug(this, QStringLiteral("NFS-e ") + QString::number(Lote));
    const TParanfse p = paranfseEnvio();
    TFiliais* filial = TSessao::get()->RetornaFilial();
    TCidadesDao cidades(conexao_);
    const std::unique_ptr<TCidades> cidadeFilial = cidades.Busca(filial->GetCodcidade());
    // Empty when the branch's city is not found. No comparison with a specific city code below
    // then matches, and MunicipioIncidencia becomes 0.
    const QString municipio = cidadeFilial ? cidadeFilial->GetCodmunicipio() : QString();
    // Read once, so that the dates of one NFS-e cannot differ by the time spent filling it.
    const QDateTime agora = QDateTime::currentDateTime();

    TNfseComponente n;
    n.NumeroLote = QString::number(Lote);
    n.Numero = QString::number(NumeroRPS);
    n.NumeroRps = QString::number(NumeroRPS);
    n.SerieRps = p.GetSerierps();
    // This city gets the issue date at midnight: 14:35 goes out as 00:00 of the same day.
    // Competencia and DataEmissaoRps keep the time.
    n.DataEmissao = municipio == QLatin1String("3547809") ? QDateTime(agora.date(), QTime(0, 0)) : agora;
    n.Competencia = agora;
    n.DataEmissaoRps = agora;
    n.NaturezaOperacao = p.GetNaturezaoperacao();
    // An empty or non-numeric setting converts to 0, which is itself an accepted regime. The flag
    // tells the two apart, and a text that is no number or lies outside 0 to 6 leaves the field at
    // its default.
    bool regimeOk = false;
    const int regime = p.GetRegimeespecialtributacao().toInt(&regimeOk);
    if (regimeOk && regime >= 0 && regime <= 6)
        n.RegimeEspecialTributacao = regime;
    const bool simples = p.GetOptantesimples().trimmed() == QLatin1String("1");
    n.OptanteSimplesNacional = simples;
    n.IncentivadorCultural = p.GetIncentivadorcultural().trimmed() == QLatin1String("1");
    n.Producao = p.GetTipoambiente() == QLatin1String("1");

    // Services.
    GetLogNFSe()->Debug(this, QStringLiteral("Inserindo informações do serviço"));
    const TColNfsaidi* itens = Nota.GetItens().get();
    double soma = 0;
    // An invoice without an item list skips the loop, leaving the description, rate and NBS code
    // at their defaults.
    for (int i = 0; itens && i < itens->Count(); ++i) {
        const TNfsaidi& item = *itens->Get(i);
        const TProdutoEnvioNFSe produto = produtoEnvioNFSe(conexao_, Nota, item);
        const double valor = valorItemEnvioNFSe(item, p.GetUSAARREDONDAMENTOABNT());
        GetLogNFSe()->Debug(this, QStringLiteral("Buscando valores do serviço ") + item.GetCodprod() + QLatin1Char(' ')
                                      + produto.Descricao);
        // Values are already rounded when added, so the total equals the sum of the amounts
        // printed per item: three items of 0.333 give 0.99, not 1.00. This sum only feeds a log
        // line after the loop.
        soma += valor;
        n.ValorServicos += valor;
        // Tests the text gathered so far, so the separator stands between items and never before
        // the first.
        if (!n.Discriminacao.trimmed().isEmpty())
            n.Discriminacao += QStringLiteral(" /// ");
        n.Discriminacao += quantidadeEnvioNFSe(item.GetQuantidade()) + QLatin1Char(' ') + produto.Descricao
                           + QStringLiteral("  - R$") + formatarMascara(QStringLiteral("##,###,##0.00"), valor);
        GetLogNFSe()->Debug(this, QStringLiteral("Valor total do servico ") + item.GetCodprod()
                                      + QStringLiteral(" R$: ") + QString::number(valor, 'f', 2));
        GetLogNFSe()->Debug(this, QStringLiteral("Valor do servico enviado a prefeitura ") + item.GetCodprod()
                                      + QStringLiteral(" R$: ") + QString::number(n.ValorServicos, 'f', 2));
        // The NFS-e has one rate and one NBS code, and the first item decides both; differing
        // values on later items have no effect. For a Simples branch in this city the rate is
        // multiplied by 100, so 0.02 is sent as 2.
        if (i == 0) {
            n.Aliquota = item.GetAliqiss();
            if (simples && municipio == QLatin1String("2929305"))
                n.Aliquota *= 100;
            n.CodigoNBS = produto.CodigoNBS;
        }
    }

    // Values.
    n.ValorDeducoes = Nota.GetVlrDeducaoBaseIss();
    n.AliquotaPis = Nota.GetAliquotaPisRetido();
    n.ValorPis = Nota.GetValorPisRetido();
    n.AliquotaCofins = Nota.GetAliquotaCofinsRetido();
    n.ValorCofins = Nota.GetValorCofinsRetido();
    n.ValorInss = Nota.GetInssretido();
    n.ValorIr = Nota.GetIrrf();
    n.ValorCsll = Nota.GetValorCSLL();
    // Base, tax and total are taken as stored on the invoice, not recalculated from the items. The
    // two total lines logged further down let a difference be seen.
    n.BaseCalculo = Nota.GetBaseiss();
    n.ValorIss = Nota.GetTotaliss();
    n.ValorLiquidoNfse = Nota.GetTotalnf();

    const TCliente* cliente = Nota.GetCliente().get();
    // Tax is withheld only when the branch generates withholding, the customer is marked "S" and
    // the case is not an individual under city hall code 16. Without a customer record it is never
    // withheld, even if the complement names the taker. The flag, the value and the responsible
    // party below all follow this one result.
    const bool retem = filial->GetGeraRetencaoISS() == 1 && cliente
                       && cliente->GetRetemiss() == QLatin1String("S")
                       && !(p.GetPrefeitura() == 16 && cliente->GetPessoa_fj() == QLatin1String("F"));
    n.IssRetido = retem;
    n.ValorIssRetido = retem ? Nota.GetTotaliss() : 0;
    n.ResponsavelRetencaoTomador = retem;

    // Only an explicit "N" leaves the code out; an empty setting sends it. The invoice's own code
    // wins over the branch's.
    if (p.GetENVIACODIGOCNAE() != QLatin1String("N"))
        n.CodigoCnae = Nota.GetCodCNAE().trimmed().isEmpty() ? filial->GetCodcnae() : Nota.GetCodCNAE();

    const QString listaServico = Servico ? Servico->GetCodigolistaservico() : QString();
    const QString atividade = TFuncoes::SomenteNumeros(Servico ? Servico->GetCodigoatividade() : QString());
    // São Paulo is sent the activity code, other cities the service list code, in digits only:
    // "14.01" becomes "1401". Without a service record both are empty.
    n.ItemListaServico = TFuncoes::SomenteNumeros(municipio == kSaoPaulo ? atividade : listaServico);
    GetLogNFSe()->Debug(this, QStringLiteral("Codmunicipio: ") + municipio
                                  + QStringLiteral("ItemListaServico = Codigoatividade: ") + n.ItemListaServico);
    // A setting of 0 leaves the field at its default here. The first city gets the list code with
    // its punctuation; the second gets the list code, " / " and a translated activity, so "14.01"
    // with activity "1401" gives "14.01 / 452000400". An activity without a translation is used as
    // it is, and other cities get the activity alone.
    if (p.GetCodigotributacaomunicipio() != 0) {
        if (municipio == QLatin1String("1100205"))
            n.CodigoTributacaoMunicipio = listaServico;
        else if (municipio == QLatin1String("3547809"))
            n.CodigoTributacaoMunicipio =
                listaServico + QStringLiteral(" / ")
                + (atividade == QLatin1String("1401")   ? QStringLiteral("452000400")
                   : atividade == QLatin1String("1406") ? QStringLiteral("452000700")
                                                        : atividade);
        else
            n.CodigoTributacaoMunicipio = atividade;
    }

    n.CodigoMunicipio = municipio;
    n.UFPrestacao = filial->GetEstado();
    // The branch stores 1 to 7 and the component takes 0 to 6, so a stored 4 is sent as 3, the
    // value the country test below looks for. Anything outside the range keeps the default.
    const int exigibilidade = filial->GetINDEXIGIBILIDADEISS();
    if (exigibilidade >= 1 && exigibilidade <= 7)
        n.ExigibilidadeISS = exigibilidade - 1;
    if (municipio != QLatin1String("2929305") || n.ExigibilidadeISS == 3)
        n.CodigoPais = 1058;
    n.MunicipioIncidencia = municipio.toInt();
    // Has to stay after the general assignments, since it overwrites three of them for this city
    // in environment "2". The provider's address below still gets the real city code.
    if (p.GetTipoambiente() == QLatin1String("2") && municipio == QLatin1String("2918407")) {
        n.CodigoTributacaoMunicipio = QStringLiteral("1401");
        n.CodigoMunicipio = QStringLiteral("9999999");
        n.MunicipioIncidencia = 9999999;
    }
    GetLogNFSe()->Debug(this, QStringLiteral("Valor total calculado dos serviços R$: ") + QString::number(soma, 'f', 2));
    GetLogNFSe()->Debug(this, QStringLiteral("Total total enviado na NFS-e R$ : ")
                                  + QString::number(Nota.GetTotalnf(), 'f', 2));

    // Provider.
    n.PrestadorCnpj = filial->GetCgc();
    n.PrestadorInscricaoMunicipal = filial->GetInscmunicipal();
    n.PrestadorRazaoSocial = filial->GetRazaosocial();
    n.PrestadorNomeFantasia = filial->GetNomeempresa();
    TEnderecoNfseComponente& e = n.PrestadorEndereco;
    e.Endereco = filial->GetEndereco();
    e.Numero = filial->GetNumero();
    e.Bairro = filial->GetBairro();
    e.CodigoMunicipio = municipio;
    e.xMunicipio = cidadeFilial ? cidadeFilial->GetCidade() : QString();
    e.UF = filial->GetEstado();
    e.CodigoPais = 1058;
    e.xPais = QStringLiteral("BRASIL");
    e.CEP = filial->GetCep();
    e.Telefone = filial->GetTelefone();
    e.Email = filial->GetEmail();

    // Taker.
    TEnderecoNfseComponente& t = n.TomadorEndereco;
    // An unknown city leaves the taker's city code and name untouched instead of failing the run.
    const auto cidadeTomador = [&](const QString& CodCidade) {
        const std::unique_ptr<TCidades> c = cidades.Busca(CodCidade);
        if (c) {
            t.CodigoMunicipio = c->GetCodmunicipio();
            t.xMunicipio = c->GetCidade();
        }
    };
    const QString estadoCompl = Compl ? Compl->GetEstado() : QString();
    // A registered customer comes first, then the invoice's complement if it has a CPF or CNPJ,
    // and otherwise the taker is unidentified. The code in ClienteAvulso marks the customer whose
    // record must not be used, so the caller has to set it before the run; while it is empty,
    // every customer with a code counts as registered.
    if (cliente && !cliente->GetCodcliente().isEmpty() && cliente->GetCodcliente() != ClienteAvulso) {
        n.TomadorTipo = tipoTomadorEnvio(cliente->GetPessoa_fj(), estadoCompl, filial->GetEstado());
        n.TomadorCpfCnpj = cliente->GetCgccpf();
        n.TomadorInscricaoMunicipal = cliente->GetInscmunicipal();
        n.TomadorInscricaoEstadual = cliente->GetInscest();
        n.TomadorRazaoSocial = cliente->GetNome();
        t.Endereco = cliente->GetEndereco();
        t.Numero = cliente->GetNumero();
        t.Complemento = cliente->GetComplemento();
        t.Bairro = cliente->GetBairro();
        cidadeTomador(cliente->GetCodcidade());
        t.UF = cliente->GetEstado();
        t.CEP = cliente->GetCep();
        t.Telefone = cliente->GetFone();
        t.Email = cliente->GetEmail();
    } else if (Compl && !Compl->GetCgccpf().trimmed().isEmpty()) {
        n.TomadorTipo = tipoTomadorEnvio(Compl->GetPessoa_fj(), estadoCompl, filial->GetEstado());
        n.TomadorCpfCnpj = Compl->GetCgccpf();
        n.TomadorInscricaoMunicipal = Compl->GetInscmunicipal();
        n.TomadorInscricaoEstadual = Compl->GetInscest();
        n.TomadorRazaoSocial = Compl->GetNome();
        t.Endereco = Compl->GetEndereco();
        t.Numero = Compl->GetNumeronfe();
        t.Complemento = Compl->GetComplementonfe();
        t.Bairro = Compl->GetBairro();
        cidadeTomador(Compl->GetCodcidade());
        t.UF = Compl->GetEstado();
        t.CEP = Compl->GetCep();
        t.Telefone = Compl->GetFone();
        t.Email = Compl->GetEmail();
    } else {
        n.TomadorTipo = TTomadorNfseComponente::NaoIdentificado;
        // Leaves before the district type and country are set, so an unidentified taker has no
        // half-filled address. Anything meant for all takers must be placed ahead of this chain.
        return n;
    }
    t.TipoBairro = QStringLiteral("BAIRRO");
    t.CodigoPais = 1058;
    t.xPais = QStringLiteral("BRASIL");
    return n;
}
