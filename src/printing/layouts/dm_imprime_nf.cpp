#include "printing/layouts/dm_imprime_nf.h"

#include "core/funcoes/relogio.h"
#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/extenso.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/consultas_impressao_nf.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QMetaProperty>

namespace {

TDmImprimeNF* instanciaImprimeNF = nullptr;

const QString kNomeModulo = QStringLiteral("DmImprimeNF");

// A parameter model as a one-row data set named after the model (TParafat
// gives "Parafat"), so that the layout reaches its columns like any other.
template <class T>
void conjuntoDeModelo(TClientDataSet& Conjunto, const T* Modelo)
{
    const QMetaObject& mo = T::staticMetaObject;
    Conjunto.Close();
    Conjunto.ClearFields();
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        Conjunto.AddField(QString::fromLatin1(mo.property(i).name()));
    Conjunto.CreateDataSet();
    if (!Modelo)
        return;
    QVariantList valores;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        valores << mo.property(i).readOnGadget(Modelo);
    Conjunto.AppendRecord(valores);
    Conjunto.First();
}

QString textoCampo(TCampoMemoria& Campo)
{
    return db::comoTexto(Campo.Value());
}

}  // namespace

TDmImprimeNF::TDmImprimeNF(TCustomConnection* Conexao)
    : conexao_(Conexao),
      conexaoTabula_(Conexao),
      pf_(std::make_unique<TPrintFast>()),
      vlrExtenso_(std::make_unique<TVlrExtenso>())
{
    pf_->PrinterName = pfEpson9pinos;
    pf_->PrinterPort = QStringLiteral("LPT1");
    pf_->QtLines = 60;
    pf_->PageWidth = 80;
    pf_->Windows().PrintForWindows = false;
    vlrExtenso_->setMoedaNoSingular(QStringLiteral("Real"));
    vlrExtenso_->setMoedaNoPlural(QStringLiteral("Reais"));
    vlrExtenso_->setTipoDoTexto(ttMaiuscula);
    ServicosPorDescricao = instalacao::ServicosPorDescricao();
    DozeLinhasAposItens = instalacao::DozeLinhasAposItens();
    ObsLinhasPorValor = instalacao::ObsLinhasPorValor();
    const QStringList nomes{
        QStringLiteral("NFSaidC"),   QStringLiteral("NFSaidI"),   QStringLiteral("NFSaidISrv"),
        QStringLiteral("PedidoC"),   QStringLiteral("PedidoI"),   QStringLiteral("OrcCabe"),
        QStringLiteral("PrdNCad"),   QStringLiteral("PrdNCadNfVarPed"), QStringLiteral("Produto"),
        QStringLiteral("CompProd"),  QStringLiteral("Cliente"),   QStringLiteral("ComplNf"),
        QStringLiteral("CondPag"),   QStringLiteral("Transpt"),   QStringLiteral("TranspNf"),
        QStringLiteral("Cidades"),   QStringLiteral("Vendend"),   QStringLiteral("Filiais"),
        QStringLiteral("ClasFisc"),  QStringLiteral("Unidades"),  QStringLiteral("ForPgto"),
        QStringLiteral("QDocRec"),   QStringLiteral("ProdGrade"), QStringLiteral("Grade"),
        QStringLiteral("SubGrade"),  QStringLiteral("ProdCliente"), QStringLiteral("QTemp"),
        NomeConjuntoModelo<TParafat>(),    NomeConjuntoModelo<TParacad>(),    NomeConjuntoModelo<TParatlm>(),
        NomeConjuntoModelo<TParanf>(),     NomeConjuntoModelo<TParanfe>(),    NomeConjuntoModelo<TCdoperc>(),
    };
    for (const QString& nome : nomes)
        conjuntos_.insert(nome.toUpper(), std::make_shared<TClientDataSet>());
}

TDmImprimeNF::~TDmImprimeNF() = default;

TDmImprimeNF* TDmImprimeNF::getInstancia(TCustomConnection* Conexao)
{
    if (!instanciaImprimeNF)
        instanciaImprimeNF = new TDmImprimeNF(Conexao);
    return instanciaImprimeNF;
}

void TDmImprimeNF::destruirInstancia()
{
    delete instanciaImprimeNF;
    instanciaImprimeNF = nullptr;
}

// ---- data sets ---------------------------------------------------------------

TClientDataSet* TDmImprimeNF::procurarConjunto(const QString& Nome)
{
    const auto i = conjuntos_.constFind(Nome.trimmed().toUpper());
    return i == conjuntos_.constEnd() ? nullptr : i->get();
}

TClientDataSet& TDmImprimeNF::conjunto(const QString& Nome)
{
    return *procurarConjunto(Nome);
}

void TDmImprimeNF::abrir(const QString& Nome, const TCondicaoSQL& Consulta)
{
    TConsultasImpressaoNF::Abre(conexao_, conjunto(Nome), Consulta);
}

bool TDmImprimeNF::temLinha(TClientDataSet& Conjunto)
{
    return Conjunto.Active() && !Conjunto.IsEmpty() && !Conjunto.Eof();
}

QString TDmImprimeNF::texto(const QString& Conjunto, const QString& Campo)
{
    TClientDataSet* c = procurarConjunto(Conjunto);
    if (!c || !temLinha(*c))
        return {};
    TCampoMemoria* f = c->FindField(Campo);
    return f ? textoCampo(*f) : QString();
}

double TDmImprimeNF::real(const QString& Conjunto, const QString& Campo)
{
    TClientDataSet* c = procurarConjunto(Conjunto);
    if (!c || !temLinha(*c))
        return 0;
    TCampoMemoria* f = c->FindField(Campo);
    return f ? f->AsFloat() : 0;
}

bool TDmImprimeNF::localizar(TClientDataSet& Conjunto, const QString& Campo, const QString& Valor)
{
    if (!Conjunto.Active() || Conjunto.IsEmpty())
        return false;
    TCampoMemoria& f = Conjunto.FieldByName(Campo);
    const int antes = Conjunto.RecNo();
    for (Conjunto.First(); !Conjunto.Eof(); Conjunto.Next())
        if (textoCampo(f) == Valor)
            return true;
    Conjunto.SetRecNo(antes);
    return false;
}

void TDmImprimeNF::abrirParametros()
{
    auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
    conjuntoDeModelo(conjunto(NomeConjuntoModelo<TParafat>()), params->RetornaParafat().get());
    conjuntoDeModelo(conjunto(NomeConjuntoModelo<TParacad>()), params->RetornaParacad().get());
    conjuntoDeModelo(conjunto(NomeConjuntoModelo<TParatlm>()), params->RetornaParatlm().get());
    conjuntoDeModelo(conjunto(NomeConjuntoModelo<TParanf>()), params->RetornaParanf().get());
    conjuntoDeModelo(conjunto(NomeConjuntoModelo<TParanfe>()), params->RetornaParanfe(ValoresLogin().FilialLogada).get());
}

// The invoice's customer as one row with the columns of CLIENTE: the
// register's row, or, when the invoice carries its own recipient data
// (COMPLNF), those data for both the address and the delivery address.
void TDmImprimeNF::montarCliente()
{
    abrir(QStringLiteral("QTemp"), TConsultasImpressaoNF::Cliente(texto(QStringLiteral("NFSaidC"), QStringLiteral("CODCLIENTE"))));
    TClientDataSet& origem = conjunto(QStringLiteral("QTemp"));
    TClientDataSet& cliente = conjunto(QStringLiteral("Cliente"));
    cliente.Close();
    cliente.ClearFields();
    for (int i = 0; i < origem.FieldCount(); ++i)
        cliente.AddField(origem.Fields(i).FieldName()).DataType = origem.Fields(i).DataType;
    cliente.CreateDataSet();

    QVariantList valores;
    TClientDataSet& complemento = conjunto(QStringLiteral("ComplNf"));
    if (!temLinha(complemento)) {
        for (int i = 0; i < origem.FieldCount(); ++i)
            valores << (temLinha(origem) ? origem.Fields(i).Value() : QVariant());
    } else {
        const QMap<QString, QString> doComplemento{
            {QStringLiteral("NOME"), QStringLiteral("NOME")},           {QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO")},
            {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO")},       {QStringLiteral("CODCIDADE"), QStringLiteral("CODCIDADE")},
            {QStringLiteral("ESTADO"), QStringLiteral("ESTADO")},       {QStringLiteral("CEP"), QStringLiteral("CEP")},
            {QStringLiteral("ENDERECOENT"), QStringLiteral("ENDERECO")}, {QStringLiteral("BAIRROENT"), QStringLiteral("BAIRRO")},
            {QStringLiteral("CODCIDADEENT"), QStringLiteral("CODCIDADE")}, {QStringLiteral("ESTADOENT"), QStringLiteral("ESTADO")},
            {QStringLiteral("CEPENT"), QStringLiteral("CEP")},          {QStringLiteral("FONE"), QStringLiteral("FONE")},
            {QStringLiteral("CGCCPF"), QStringLiteral("CGCCPF")},       {QStringLiteral("INSCEST"), QStringLiteral("INSCEST")},
        };
        const QString cgc = texto(QStringLiteral("ComplNf"), QStringLiteral("CGCCPF"));
        for (int i = 0; i < cliente.FieldCount(); ++i) {
            const QString nome = cliente.Fields(i).FieldName().toUpper();
            if (doComplemento.contains(nome))
                valores << complemento.FieldByName(doComplemento.value(nome)).Value();
            else if (nome == QLatin1String("PESSOA_FJ"))
                valores << QVariant(cgc.size() >= 12 ? QStringLiteral("J") : QStringLiteral("F"));
            else
                valores << QVariant();
        }
    }
    cliente.AppendRecord(valores);
    cliente.First();
}

// ---- output ------------------------------------------------------------------

void TDmImprimeNF::iniciarSeNecessario()
{
    if (iniciado_)
        return;
    iniciado_ = true;
    pf_->IniciaImpressao();
}

void TDmImprimeNF::imprimir(const QString& Texto, int Coluna, bool NovaLinha)
{
    iniciarSeNecessario();
    pf_->ImprimeTexto(QString(), Texto, Coluna, NovaLinha);
}

void TDmImprimeNF::saltar(int Linhas)
{
    for (int i = 0; i < Linhas; ++i)
        imprimir(QString(), 0, true);
}

QString TDmImprimeNF::formata(const QString& Mascara, double Valor) const
{
    QString s;
    pf_->FormataNumero(Mascara, s, Valor);
    return s;
}

// ---- the run -----------------------------------------------------------------

void TDmImprimeNF::PImprimeNFs(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& ListaNF,
                               bool Preview, const QString& OpcaoMenu, const QString& ListaSerie)
{
    PImprimeNFsRemoto(Conexao, Conexao, CodEmpresa, ListaNF, Preview, OpcaoMenu, ListaSerie);
}

void TDmImprimeNF::PImprimeNFsRemoto(TCustomConnection* ConexaoTabula, TCustomConnection* Conexao,
                                     const QString& CodEmpresa, const QString& ListaNF, bool Preview,
                                     const QString& OpcaoMenu, const QString& ListaSerie)
{
    listaNF_.clear();
    listaSerie_.clear();
    for (const QString& n : ListaNF.split(QLatin1Char(';')))
        listaNF_ << n.trimmed();
    for (const QString& s : ListaSerie.split(QLatin1Char(';')))
        listaSerie_ << s.trimmed();
    conexao_ = Conexao;
    conexaoTabula_ = ConexaoTabula;
    codEmpresa_ = CodEmpresa;

    leiaute_ = TLeiauteTabulacao::LerNotaFiscal(conexaoTabula_, ValoresLogin().FilialLogada,
                                                listaSerie_.value(0));
    abrirParametros();
    for (const char* tabela : {"Cidades", "Vendend", "Filiais", "ClasFisc"})
        abrir(QString::fromLatin1(tabela), TConsultasImpressaoNF::Tabela(QString::fromLatin1(tabela)));
    localizar(conjunto(QStringLiteral("Filiais")), QStringLiteral("CODEMPRESA"), ValoresLogin().FilialLogada);

    pf_->Preview = Preview;
    pf_->PageHeader = false;
    iniciado_ = false;
    if (RelatorP && RlPadrao) {
        TMotorImpressaoPrintFast motor(*pf_);
        // A printer that cannot be reached was already reported by the
        // set-up; the run goes on all the same.
        FConfiguraImpressao(motor, OpcaoMenu.isEmpty() ? kNomeModulo : OpcaoMenu, RelatorP, RlPadrao, 0, QString());
        pf_->PageHeader = false;
        iniciado_ = true;
    }
    try {
        for (int i = 0; i < listaNF_.size(); ++i)
            PImprimeNF(CodEmpresa, listaNF_[i], listaSerie_.value(i));
    } catch (...) {
        if (iniciado_)
            pf_->FinalizaImpressao();
        iniciado_ = false;
        throw;
    }
    if (iniciado_)
        pf_->FinalizaImpressao();
    iniciado_ = false;
}

void TDmImprimeNF::PImprimeNF(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    abrir(QStringLiteral("NFSaidC"), TConsultasImpressaoNF::Nota(CodEmpresa, NumNF, Serie));
    TClientDataSet& nfc = conjunto(QStringLiteral("NFSaidC"));
    auto nota = [this](const char* campo) { return texto(QStringLiteral("NFSaidC"), QString::fromLatin1(campo)); };

    abrir(QStringLiteral("Transpt"), TConsultasImpressaoNF::Transportadora(nota("CODTRANSPT")));
    abrir(QStringLiteral("NFSaidI"), TConsultasImpressaoNF::ItensDaNota(CodEmpresa, NumNF, nota("SERIE")));
    abrir(QStringLiteral("PedidoC"),
          TConsultasImpressaoNF::Pedido(nota("CODEMPRESA"), nota("TIPOPEDIDO"), nota("CODPEDIDO")));
    abrir(QStringLiteral("OrcCabe"),
          TConsultasImpressaoNF::Orcamento(texto(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESAORC")),
                                           texto(QStringLiteral("PedidoC"), QStringLiteral("CODORC"))));
    abrir(QStringLiteral("PedidoI"),
          TConsultasImpressaoNF::ItensDoPedido(nota("CODEMPRESA"), nota("TIPOPEDIDO"), nota("CODPEDIDO")));
    abrir(QStringLiteral("PrdNCad"),
          TConsultasImpressaoNF::DescricoesDoPedido(nota("CODEMPRESA"), nota("TIPOPEDIDO"), nota("CODPEDIDO")));
    abrir(QStringLiteral("ComplNf"),
          TConsultasImpressaoNF::ComplementoDaNota(nota("CODEMPRESA"), nota("NUMNF"), nota("SERIE")));
    {
        auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
        TCdopercDaoImpl dao(params->Conexao());
        const auto oper = dao.BuscaPorCodigo(nota("CODOPER"));
        conjuntoDeModelo(conjunto(NomeConjuntoModelo<TCdoperc>()), oper.get());
        tpOperacao_ = oper ? oper->GetTpoperacao().trimmed() : QString();
    }
    montarCliente();
    abrir(QStringLiteral("CondPag"), TConsultasImpressaoNF::CondicaoPagamento(nota("CODPRAZO")));

    if (!nota("CODPEDIDO").trimmed().isEmpty()) {
        tipoPedidoNota_ = texto(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO"));
        codPedidoNota_ = texto(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"));
    } else {
        tipoPedidoNota_ = QStringLiteral("VP");
        codPedidoNota_ = NumNF.section(QLatin1Char('-'), 0, 0);
    }

    umReceberPorNota_ = MarcaSim(texto(NomeConjuntoModelo<TParafat>(), QStringLiteral("UMRECEBERPORNOTA")));
    const double descontoNota = real(QStringLiteral("NFSaidC"), QStringLiteral("DESCONTOVLR"));

    linhasEntreNF_ = leiaute_.ValorFixo(QStringLiteral("Linhas Entre NF"));
    const TLinhaTabulacao* unit = leiaute_.Linha(tabulacao::ValorUnitarioDesc);
    unitarioLiquido_ = unit && !unit->Impresso();
    const TLinhaTabulacao* tot = leiaute_.Linha(tabulacao::TotalItemDesc);
    totalLiquido_ = tot && !tot->Impresso();
    geraNotaUnica_ = leiaute_.LigadoFixo(QStringLiteral("Gera Nota Unica"));
    temServicos_ = leiaute_.LigadoFixo(QStringLiteral("Serviços"));
    if (temServicos_)
        leiauteServico_ = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Servico);

    pf_->PageWidth = 160;
    numeroDado_ = NumNF;
    numNF_ = NumNF;
    somaDescPerc_ = descontoNota;
    somaDescItens_ = 0;
    // Each invoice number sums its own services over its pages.
    totalServicosNota_ = 0;
    bool primeira = true;
    for (nfc.First(); !nfc.Eof(); nfc.Next()) {
        serie_ = nota("SERIE");
        int paginas = 1;
        if (geraNotaUnica_) {
            paginas = qMax(1, TConsultasImpressaoNF::PaginasDaNota(conexao_, codEmpresa_, numNF_, serie_));
        }
        duplicatasNaLinha_ = primeira || umReceberPorNota_;
        for (int pagina = 1; pagina <= paginas; ++pagina)
            imprimirPagina(pagina, paginas, duplicatasNaLinha_);
        primeira = false;
        // The further rows of a number are the following numbers of the
        // same billing, one per form.
        numNF_ = FStrZero(QString::number(numNF_.toLongLong() + 1), 8);
    }
}

QString TDmImprimeNF::filtroServicos(bool Servicos) const
{
    const QString ehServico = ServicosPorDescricao
                                  ? QStringLiteral("(PRODUTO.TIPOPROD = 'S' AND (PRODUTO.DESCRICAO LIKE 'SERVICO%' "
                                                   "OR PRODUTO.DESCRICAO LIKE 'SERVIÇO%'))")
                                  : QStringLiteral("PRODUTO.TIPOPROD = 'S'");
    if (Servicos)
        return QStringLiteral(" AND ") + ehServico;
    return QStringLiteral(" AND NOT COALESCE(") + ehServico + QStringLiteral(", FALSE)");
}

void TDmImprimeNF::abrirItens(int Pagina)
{
    const TLinhaTabulacao* ordemRow = leiaute_.Linha(tabulacao::OrdemImpressao);
    const int ordem = ordemRow ? ordemRow->GetTamanho() : -1;
    abrir(QStringLiteral("NFSaidI"),
          TConsultasImpressaoNF::ItensDaPagina(ValoresLogin().FilialLogada, numNF_, serie_, ordem == 2, temServicos_,
                                               temServicos_ ? filtroServicos(false) : QString(),
                                               geraNotaUnica_ ? Pagina : 0, ordem));
}

void TDmImprimeNF::imprimirPagina(int Pagina, int Paginas, bool ComDuplicatas)
{
    PMontaDadosAdic();
    linhasExtras_ = 0;
    abrirItens(Pagina);
    ValorExtenso(QStringLiteral("N"), real(QStringLiteral("NFSaidC"), QStringLiteral("TOTALNF")));

    PLimpaDuplicatas();
    if (MarcaSim(texto(NomeConjuntoModelo<TParatlm>(), QStringLiteral("IMPVENCTONFSEMCR"))))
        PMontaParcelasSemCR(texto(QStringLiteral("NFSaidC"), QStringLiteral("TIPOPEDIDO"))
                                + texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPEDIDO")),
                            texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPRAZO")),
                            texto(QStringLiteral("NFSaidC"), QStringLiteral("TOTALNF")),
                            texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPEDIDO")),
                            texto(QStringLiteral("NFSaidC"), QStringLiteral("TIPOPEDIDO")),
                            texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")));
    if (ComDuplicatas && FUsaDocuRecDaNota(codEmpresa_, numeroDado_, serie_))
        MatrizDocuRec(tipoPedidoNota_, codPedidoNota_);
    const QString primeira = Duplicata(1).Valor.trimmed();
    ValorExtenso(QStringLiteral("D"), FValorTexto(primeira.isEmpty() ? QStringLiteral("0") : primeira));

    observacao_ = texto(QStringLiteral("NFSaidC"), QStringLiteral("OBSERVACAO")).trimmed();
    linhasItens_ = leiaute_.ValorFixo(tabulacao::QtdItens);
    if (!observacao_.isEmpty()) {
        int linhas = 0;
        PPreparaObservacao(observacao_, linhas);
        linhasItens_ -= linhas;
    }

    percorrerLeiaute(Pagina, Paginas);
    saltar(linhasEntreNF_);
}

bool TDmImprimeNF::asteriscos(const TLinhaTabulacao& Linha, int Pagina, int Paginas) const
{
    return MarcaSim(Linha.GetAsteriscosSeNaoUltPagina()) && Pagina < Paginas;
}

QString TDmImprimeNF::comAsteriscos(const TLinhaTabulacao& Linha, const QString& Valor, int Pagina,
                                    int Paginas) const
{
    if (!asteriscos(Linha, Pagina, Paginas))
        return Valor;
    const int n = Linha.GetTamanho() != 0 ? qAbs(Linha.GetTamanho()) : static_cast<int>(Valor.size());
    return QString(n, QLatin1Char('*'));
}

void TDmImprimeNF::percorrerLeiaute(int Pagina, int Paginas)
{
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaTabulacao& linha = linhas[i];
        if (linha.EhDadoProduto()) {
            QList<TLinhaTabulacao> campos;
            int j = i;
            for (; j < linhas.size() && linhas[j].EhDadoProduto(); ++j)
                campos << linhas[j];
            i = j - 1;
            areaItens(campos, Pagina, Paginas);
            continue;
        }
        if (linha.EhArquivo()) {
            const QString valor = valorColuna(linha, false);
            saltar(linha.GetLinha());
            imprimir(comAsteriscos(linha, valor, Pagina, Paginas), linha.GetColuna(), false);
            continue;
        }
        saltar(linha.GetLinha());
        campoNomeado(linha, Pagina, Paginas);
    }
}

// The value of a data-set column as a row gives it: the data set's current
// row, or the row of TABELA whose CAMPOCHAVE holds the key data set's value;
// then the width rule and, with decimals, the number right-aligned.
QString TDmImprimeNF::valorColuna(const TLinhaTabulacao& Linha, bool Item)
{
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    const QString campoChave = Linha.GetCampoChave().trimmed();
    const QString campo = Linha.GetCampo().trimmed();
    TClientDataSet* dados = procurarConjunto(tabela);
    if (!dados)
        throw Exception(QStringLiteral("Erro na tabulação do campo %1:\rA tabela %2 não foi localizada!")
                            .arg(Linha.GetNome(), tabela));
    TClientDataSet* chave = nullptr;
    if (!tabelaChave.isEmpty()) {
        chave = procurarConjunto(tabelaChave);
        if (!chave)
            throw Exception(QStringLiteral("Erro na tabulação do campo %1:\rA tabela chave %2 não foi localizada!")
                                .arg(Linha.GetNome(), tabelaChave));
    }
    const QString mascara = Linha.GetDecimais() != 0 ? formatoTabulacao::MascaraDecimais(Linha.GetDecimais())
                                                     : QString();
    QString valor;
    bool achou = true;
    if (chave) {
        const QString valorChave = texto(tabelaChave, campoChave);
        QString colunaBusca = campoChave;
        if (!Item && tabelaChave.toUpper() == QLatin1String("ORCCABE")
            && campoChave.toUpper() == QLatin1String("CODPRAZO2") && !valorChave.trimmed().isEmpty())
            colunaBusca = QStringLiteral("CODPRAZO");
        achou = !valorChave.isEmpty() && localizar(*dados, colunaBusca, valorChave);
    }
    if (achou && temLinha(*dados)) {
        if (Item && Linha.GetNome() == QLatin1String("Descricao Produto 1") && campo.toUpper() == QLatin1String("DESCRICAO")
            && Linha.GetTamanho() == 0
            && !texto(QStringLiteral("NFSaidI"), QStringLiteral("DESCREMANUF")).isEmpty())
            valor = texto(QStringLiteral("NFSaidI"), QStringLiteral("DESCREMANUF"));
        else
            valor = textoCampo(dados->FieldByName(campo));
    }
    valor = formatoTabulacao::CortaTamanho(valor, Linha.GetTamanho());
    if (!Item && Linha.GetTamanho() >= 0 && campo.toUpper() == QLatin1String("DADOSADIC"))
        valor = valor.trimmed();
    if (!mascara.isEmpty()) {
        const QString numero = valor.trimmed();
        valor = FAlinhaDireita(Linha.GetTamanho(),
                               formata(mascara, FValorTexto(numero.isEmpty() ? QStringLiteral("0") : numero)).trimmed());
    }
    return valor;
}

// ---- the item area -------------------------------------------------------------

bool TDmImprimeNF::itemDaNota()
{
    TClientDataSet& itens = conjunto(QStringLiteral("NFSaidI"));
    return temLinha(itens) && texto(QStringLiteral("NFSaidI"), QStringLiteral("CODEMPRESA")) == ValoresLogin().FilialLogada
           && texto(QStringLiteral("NFSaidI"), QStringLiteral("NUMNF")) == numNF_;
}

void TDmImprimeNF::chanceBloco(int Coluna)
{
    if (bloco_.Linhas.isEmpty() || bloco_.Coluna < 0 || !bloco_.PodeImprimir || bloco_.Coluna > Coluna)
        return;
    imprimir(bloco_.Linhas.takeFirst(), bloco_.Coluna, false);
    bloco_.PodeImprimir = false;
}

void TDmImprimeNF::fimDeLinhaItem()
{
    chanceBloco(1000);
    imprimir(QString(), 0, true);
    bloco_.PodeImprimir = true;
}

void TDmImprimeNF::PImprimeCampo(const QString& Texto, int Coluna, bool FimLinha)
{
    chanceBloco(Coluna);
    imprimir(Texto, Coluna, false);
    if (FimLinha)
        fimDeLinhaItem();
}

void TDmImprimeNF::areaItens(const QList<TLinhaTabulacao>& Campos, int Pagina, int Paginas)
{
    saltar(Campos.first().GetLinha());
    itensImpressos_ = 0;
    TClientDataSet& itens = conjunto(QStringLiteral("NFSaidI"));
    const double descPerc = real(QStringLiteral("NFSaidC"), QStringLiteral("DESCONTOPERC"));
    for (int linha = 1; linha <= linhasItens_ && itemDaNota(); ++linha) {
        const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
        abrir(QStringLiteral("Produto"), TConsultasImpressaoNF::Produto(codProd));
        abrir(QStringLiteral("CompProd"),
              TConsultasImpressaoNF::EstoqueDaGrade(texto(QStringLiteral("NFSaidI"), QStringLiteral("CODEMPRESA")),
                                                    codProd, texto(QStringLiteral("NFSaidI"), QStringLiteral("CODGRADE"))));
        bloco_ = BlocoPendente{};
        for (int c = 0; c < Campos.size(); ++c)
            campoItem(Campos[c], c == Campos.size() - 1);
        // The rest of a long description follows the item, one line each.
        while (!bloco_.Linhas.isEmpty()) {
            chanceBloco(1000);
            imprimir(QString(), 0, true);
            bloco_.PodeImprimir = true;
            ++linhasExtras_;
        }
        somaDescPerc_ += descPerc / 100.0 * (1 + real(QStringLiteral("NFSaidI"), QStringLiteral("ALIQIPI")) / 100.0)
                         * real(QStringLiteral("NFSaidI"), QStringLiteral("QUANTIDADE"))
                         * (real(QStringLiteral("NFSaidI"), QStringLiteral("PRECOUNIT"))
                            - real(QStringLiteral("NFSaidI"), QStringLiteral("DESCONTOVLR")));
        ++itensImpressos_;
        itens.Next();
    }

    const bool paginaCheia = itensImpressos_ >= linhasItens_;
    if (!paginaCheia) {
        if (somaDescPerc_ > 0 || somaDescItens_ > 0) {
            ultimoTotalDesconto_ = somaDescPerc_ + somaDescItens_;
            const TLinhaTabulacao* desc = leiaute_.Linha(QStringLiteral("Desconto % Total"));
            if (desc && desc->GetColuna() >= 1)
                imprimir(QStringLiteral("DESCONTO: ") + formata(QStringLiteral("###,###,##0.00"), ultimoTotalDesconto_),
                         desc->GetColuna(), false);
        }
        imprimir(QString(), 0, true);
        saltar(linhasItens_ - itensImpressos_ - 1 - linhasExtras_);
        somaDescPerc_ = 0;
        somaDescItens_ = 0;
    }
    if (DozeLinhasAposItens)
        saltar(12);
    if (!observacao_.trimmed().isEmpty())
        imprimir(observacao_, colunaObs_, true);
    if (paginaCheia && linhasItens_ != 0) {
        if (geraNotaUnica_ && Pagina < Paginas)
            return;
        imprimirDesconto();
    }
}

void TDmImprimeNF::imprimirDesconto()
{
    if (somaDescPerc_ <= 0 && somaDescItens_ <= 0)
        return;
    ultimoTotalDesconto_ = somaDescPerc_ + somaDescItens_;
    const TLinhaTabulacao* desc = leiaute_.Linha(QStringLiteral("Desconto % Total"));
    if (desc && desc->GetColuna() >= 1) {
        QString texto;
        if (somaDescPerc_ > 0 && somaDescItens_ > 0)
            texto = QStringLiteral("DESCONTOS: ") + formata(QStringLiteral("#   ##,###,##0.00"), somaDescPerc_).trimmed()
                    + QStringLiteral(" + ") + formata(QStringLiteral("###,###,##0.00"), somaDescItens_).trimmed();
        else
            texto = QStringLiteral("DESCONTO: ")
                    + formata(QStringLiteral("###,###,##0.00"), somaDescPerc_ > 0 ? somaDescPerc_ : somaDescItens_);
        imprimir(texto, desc->GetColuna(), false);
    }
    somaDescPerc_ = 0;
    somaDescItens_ = 0;
}

void TDmImprimeNF::campoItem(const TLinhaTabulacao& Campo, bool Ultimo)
{
    if (!Campo.EhArquivo()) {
        campoNomeadoItem(Campo, Ultimo);
        return;
    }
    PImprimeCampo(valorColuna(Campo, true), Campo.GetColuna(), Ultimo);
}
