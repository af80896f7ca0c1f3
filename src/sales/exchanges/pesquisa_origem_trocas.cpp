/*
 * Finds the documents an exchange can be made from and keeps the item list in step with the
 * document under the cursor. A search checks the two dates, turns the form's fields into a filter,
 * has TTrocaBO build a document query and an item query, and loads the first into cdsCabec. Moving
 * in cdsCabec then runs the item query for that document, or brings back rows kept in memory from
 * an earlier visit. The flag carregando_ silences that reaction while the lists are being filled,
 * sorted or closed. Both lists live in the shared context, not in this object.
 */
#include "sales/exchanges/pesquisa_origem_trocas.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/vendas/paramtrocas.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <cmath>

namespace {

const QString kPesquisaOrigemFormatoData = QStringLiteral("dd/MM/yyyy");

QString pesquisaOrigemFilial() { return sessaoAtual::codigoFilial(); }

// A masked date edit left without a digit.
bool pesquisaOrigemDataVazia(const QString& Texto)
{
    for (const QChar c : Texto)
        if (c.isDigit())
            return false;
    return true;
}

// The data set emptied and filled with the rows of the statement, each
// declared field taking the column of its name (CODCLIENTE the listed
// customer); the declared fields (and what the screen set on them) stay.
void pesquisaOrigemCopia(TCustomConnection* Conexao, const TCondicaoSQL& Consulta, TClientDataSet& Destino)
{
    TClientDataSet lido;
    PCopiaConsultaDataSet(Conexao, Consulta, lido);
    QList<int> colunas;
    for (int i = 0; i < Destino.FieldCount(); ++i) {
        const QString nome = Destino.Fields(i).FieldName();
        TCampoMemoria* campo = lido.FindField(nome);
        if (!campo && nome.compare(QLatin1String("CODCLIENTE"), Qt::CaseInsensitive) == 0)
            campo = lido.FindField(QStringLiteral("CLIENTE"));
        // A field the statement does not return gets -1 here and a null value in every row below,
        // which keeps the values in field order for AppendRecord.
        colunas << (campo ? campo->Index() : -1);
    }
    Destino.Close();
    Destino.CreateDataSet();
    Destino.DisableControls();
    for (int linha = 0; linha < lido.RecordCount(); ++linha) {
        QVariantList valores;
        for (const int coluna : colunas)
            valores << (coluna < 0 ? QVariant() : lido.ValorNaLinha(linha, coluna));
        Destino.AppendRecord(valores);
    }
    Destino.EnableControls();
    Destino.First();
}

}  // namespace

TPesquisaOrigemTrocas::TPesquisaOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto())
{
    // The items follow the current document; a failure reading them is
    // shown here, since no caller waits for it.
    cursorCabec_ = QObject::connect(&c_.cdsCabec, &TClientDataSet::cursorMovido, [this](int) {
        // Filling, sorting and closing can move the cursor too; without this check the items would
        // be read for documents merely passed over.
        if (carregando_)
            return;
        try {
            PAbreItensDocumento();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });
}

// The slot holds this object, while cdsCabec lives in the context, which the engine destroys after
// its parts; a cursor move in between would call into a dead object.
TPesquisaOrigemTrocas::~TPesquisaOrigemTrocas() { QObject::disconnect(cursorCabec_); }

QDate TPesquisaOrigemTrocas::dataDoCampo(const QString& Controle) const
{
    return QDate::fromString(c_.Visao().Texto(Controle).trimmed(), kPesquisaOrigemFormatoData);
}

QStringList TPesquisaOrigemTrocas::tiposMarcados() const
{
    QStringList tipos;
    // This order is also the one in which PLocalizaDocumentos tries the ticked types for an order
    // imported into several documents, so changing it can change which type is found first.
    for (const char* tipo : {"51", "56", "65", "55"})
        if (c_.Visao().Texto(QStringLiteral("chkTipo") + QLatin1String(tipo)) == QLatin1String("S"))
            tipos << QLatin1String(tipo);
    return tipos;
}

QString TPesquisaOrigemTrocas::FTiposSelecionados() const
{
    QStringList tipos = tiposMarcados();
    for (QString& t : tipos)
        t = QLatin1Char('\'') + t + QLatin1Char('\'');
    return tipos.join(QLatin1Char(','));
}

bool TPesquisaOrigemTrocas::FValidaDataInicial()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    QString ini = v.Texto(QStringLiteral("edtDtIni"));
    if (pesquisaOrigemDataVazia(ini)) {
        // A blank start falls back to the default start date and is accepted at once, without
        // comparing it with the final date.
        v.DefinirTexto(QStringLiteral("edtDtIni"), c_.FDataInicial.toString(kPesquisaOrigemFormatoData));
        return true;
    }
    QString fim = v.Texto(QStringLiteral("edtDtFim"));
    const bool ok = FValidaPeriodo(ini, fim, v.Habilitado(QStringLiteral("edtDtIni")),
                                   v.Habilitado(QStringLiteral("edtDtFim")), QStringLiteral("Data Inicial"),
                                   QStringLiteral("Data Final"), QStringLiteral("Ini"));
    v.DefinirTexto(QStringLiteral("edtDtIni"), ini);
    v.DefinirTexto(QStringLiteral("edtDtFim"), fim);
    if (!ok)
        v.Focar(QStringLiteral("edtDtIni"));
    return ok;
}

bool TPesquisaOrigemTrocas::FValidaDataFinal()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    QString fim = v.Texto(QStringLiteral("edtDtFim"));
    if (pesquisaOrigemDataVazia(fim)) {
        // A blank final date becomes today but still has to pass the comparison with the exchange
        // date below: with today at 12/03 and an exchange dated 10/03 it is refused.
        v.DefinirTexto(QStringLiteral("edtDtFim"), relogio::hoje().toString(kPesquisaOrigemFormatoData));
    } else {
        QString ini = v.Texto(QStringLiteral("edtDtIni"));
        const bool ok = FValidaPeriodo(ini, fim, v.Habilitado(QStringLiteral("edtDtIni")),
                                       v.Habilitado(QStringLiteral("edtDtFim")), QStringLiteral("Data Inicial"),
                                       QStringLiteral("Data Final"), QStringLiteral("Fim"));
        v.DefinirTexto(QStringLiteral("edtDtIni"), ini);
        v.DefinirTexto(QStringLiteral("edtDtFim"), fim);
        if (!ok) {
            v.Focar(QStringLiteral("edtDtFim"));
            return false;
        }
    }
    const QDate dataTroca = dataDoCampo(QStringLiteral("edtDtTroca"));
    if (dataTroca.isValid() && dataDoCampo(QStringLiteral("edtDtFim")) > dataTroca) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Data de emissão final não pode ser maior que a data da troca."));
        v.Focar(QStringLiteral("edtDtFim"));
        return false;
    }
    return true;
}

void TPesquisaOrigemTrocas::edtDtIniExit()
{
    // Leaving by mouse or Tab checks nothing here; PLocalizaDocumentos validates both dates again
    // before it searches.
    if (c_.FUltimaTecla == 13)
        FValidaDataInicial();
}

void TPesquisaOrigemTrocas::edtDtFimExit()
{
    if (c_.FUltimaTecla == 13)
        FValidaDataFinal();
}

void TPesquisaOrigemTrocas::edtDoctoExit()
{
    if (c_.FUltimaTecla != 13)
        return;
    const QString docto = c_.Visao().Texto(QStringLiteral("edtDocto")).trimmed();
    if (!docto.isEmpty())
        c_.Visao().DefinirTexto(QStringLiteral("edtDocto"), TFuncoes::PreencherZerosEsquerda(docto, 8));
}

void TPesquisaOrigemTrocas::grdCabecDoctoTitleClick(const QString& Campo)
{
    if (!c_.cdsCabec.Active())
        return;
    // Sorting can move the cursor, so the reaction is held back and the items are opened once at
    // the end. If the same document is still current, that call returns without reading.
    carregando_ = true;
    c_.cdsCabec.SetIndexFieldNames(Campo);
    carregando_ = false;
    PAbreItensDocumento();
}

void TPesquisaOrigemTrocas::grdItensDoctoTitleClick(const QString& Campo)
{
    if (c_.cdsItens.Active())
        c_.cdsItens.SetIndexFieldNames(Campo);
}

void TPesquisaOrigemTrocas::fechaListas()
{
    // The kept rows go together with the lists: they carry the values of the previous search, and
    // PAbreItensDocumento would otherwise restore them when the same document turns up again. The
    // item query in sqlItens_ stays.
    carregando_ = true;
    c_.cdsItens.Close();
    c_.cdsCabec.Close();
    carregando_ = false;
    itensGuardados_.clear();
    documentoDosItens_.clear();
}

void TPesquisaOrigemTrocas::PLocalizaDocumentos()
{
    if (!FValidaDataInicial() || !FValidaDataFinal())
        return;
    IVisaoLancamentoTrocas& v = c_.Visao();
    fechaListas();

    TTrocaBO::TFiltroDocumentosOrigem filtro;
    // A blank field stays blank in the filter. Otherwise the code is padded and written back, so
    // that 42 in the product field shows and searches as 000042.
    const auto preenche = [&v](const QString& Controle, int Tamanho) {
        const QString texto = v.Texto(Controle).trimmed();
        if (texto.isEmpty())
            return texto;
        const QString codigo = FStrZero(texto, Tamanho);
        v.DefinirTexto(Controle, codigo);
        return codigo;
    };
    filtro.Codprod = preenche(QStringLiteral("vProduto.edCodProd"), 6);
    filtro.Codcliente = preenche(QStringLiteral("vClienteCompra.edCodCliente"), 8);
    filtro.CodVendedor = preenche(QStringLiteral("vVendedor.edCodVendedor"), 4);

    const QStringList tipos = tiposMarcados();
    filtro.TipoNota = tipos.contains(QLatin1String("51"));
    filtro.TipoPreVenda = tipos.contains(QLatin1String("55"));
    filtro.TipoCupom = tipos.contains(QLatin1String("56"));
    filtro.TipoOS = tipos.contains(QLatin1String("65"));

    const auto paramecf = TParametrosBO::getInstancia(c_.FConexao())->RetornaParamecf();
    const bool reimporta = paramecf && paramecf->GetReimportapedido() == QLatin1String("S");
    TTrocaBO* bo = TTrocaBO::getInstancia();
    const QString filial = pesquisaOrigemFilial();

    const QString docto = v.Texto(QStringLiteral("edtDocto")).trimmed().toUpper();
    QString codigo;
    if (!docto.isEmpty()) {
        codigo = TFuncoes::PreencherZerosEsquerda(docto, 8);
        v.DefinirTexto(QStringLiteral("edtDocto"), codigo);
        filtro.Documentos = QStringList{codigo};
        if (reimporta) {
            // The first ticked type (all of them when none is) under which
            // the document was imported into several fiscal documents.
            QStringList tiposDocto = tipos;
            if (tiposDocto.isEmpty())
                tiposDocto = QStringList{QStringLiteral("51"), QStringLiteral("56"), QStringLiteral("65"),
                                         QStringLiteral("55")};
            QString codigos;
            QStringList linhas;
            bool varios = false;
            // The result is assigned and tested at once: the loop ends at the first type that
            // reports several documents, leaving codigos and linhas as that call filled them.
            for (const QString& tipo : tiposDocto)
                if ((varios = bo->PedidoImportadoVariosDocumentos(filial, tipo, codigo, filtro.Codprod, codigos,
                                                                  linhas)))
                    break;
            if (varios) {
                QString pergunta = QStringLiteral("O pedido \"") + codigo + QStringLiteral("\" foi ")
                                   + QStringLiteral("importado para mais de um documento fiscal. São eles:\r\r");
                for (const QString& linha : linhas) {
                    pergunta += linha + QLatin1Char('\r');
                    // The fiscal documents can be of a type the user did not tick, so a line
                    // naming "51" or "56" in quotes turns that type on in the filter.
                    if (linha.contains(QLatin1String("\"51\"")))
                        filtro.TipoNota = true;
                    if (linha.contains(QLatin1String("\"56\"")))
                        filtro.TipoCupom = true;
                }
                pergunta += QStringLiteral("\r") + QStringLiteral("O sistema vai mostrar somente os ")
                            + QStringLiteral("documentos fiscais que ainda possuem saldo para troca.\r")
                            + QStringLiteral("Deseja continuar?");
                if (!TMessageUtil::Confirmar(pergunta)) {
                    PLimpaComOrigem();
                    return;
                }
                // The typed order gives way to its fiscal documents: the text
                // "00000012","00000013" becomes two codes without quotes. The variable codigo
                // keeps the typed number for the messages further down.
                filtro.Documentos.clear();
                for (QString c : codigos.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    filtro.Documentos << c.remove(QLatin1Char('"')).trimmed();
            }
        }
    }
    filtro.PrimeiroItemFiscal = docto.isEmpty() && reimporta && filtro.TipoPreVenda;
    filtro.QtdeDocumentos = std::abs(v.Texto(QStringLiteral("edtQtdeDoctos")).trimmed().toInt());
    filtro.Numserie = v.Texto(QStringLiteral("edtNumSerie")).trimmed();
    filtro.DataInicial = QDateTime(dataDoCampo(QStringLiteral("edtDtIni")), QTime(0, 0));
    filtro.DataFinal = QDateTime(dataDoCampo(QStringLiteral("edtDtFim")), QTime(0, 0));
    filtro.ExcluirTrocados = true;
    filtro.SemPreVenda = c_.FUsaPafEcf;
    filtro.VisualizaPedidosFaturados = TParamtrocas::GetVisualizaPedidosFaturados(c_.FParamTrocas());
    filtro.ConsideraAcrescimo = c_.FParamTrocas() ? c_.FParamTrocas()->GetCONSIDERAACRESCIMO() : true;

    TCondicaoSQL documentos, itens;
    bo->MontaSqlDocumentosOrigem(filtro, documentos, itens);
    abreDocumentos(documentos, itens);

    if (!c_.cdsCabec.IsEmpty()) {
        c_.cdsCabec.First();
        // The final date was checked against the exchange date, so that date is locked while
        // documents are listed. btnLimparComOrigClick unlocks it again when FAlteraData allows it
        // and the exchange has no items.
        v.Habilitar(QStringLiteral("edtDtTroca"), false);
        v.Focar(QStringLiteral("grdCabecDocto"));
        return;
    }

    // The message gets more precise from here on, and a later finding replaces an earlier one:
    // first a serial number already returned, then an order without a fiscal document.
    QString mensagem = QStringLiteral("Não existem registros para essa consulta.");
    if (!filtro.Numserie.isEmpty()) {
        const auto trocado = bo->RetornaTrocaPorSerie(filtro.Numserie);
        if (trocado && !trocado->GetIdtroca().trimmed().isEmpty())
            mensagem = QStringLiteral("O produto com o número de série informado já foi devolvido.\rPré-venda número: ")
                       + trocado->GetCoddoctoorigem() + QStringLiteral("\r") + QStringLiteral("Troca número: ")
                       + trocado->GetIdtroca();
    }
    bool existe = false;
    if (!codigo.isEmpty() && filtro.VisualizaPedidosFaturados > 0) {
        const bool temFiscal =
            bo->PedidoPossuiDocumentoFiscal(codigo, filial, tipos, filtro.DataInicial, filtro.DataFinal, existe);
        if (existe && !temFiscal)
            mensagem = QStringLiteral("Não foi gerado nenhum documento fiscal para o pedido \"") + codigo
                       + QStringLiteral("\", portanto não poderá ser trocado.");
    }
    TMessageUtil::MostrarAlerta(mensagem);
    PLimpaComOrigem();
    v.DefinirTexto(QStringLiteral("edtDtFim"), v.Texto(QStringLiteral("edtDtTroca")));
    fechaListas();
    v.Focar(existe ? QStringLiteral("edtDocto") : QStringLiteral("vProduto.edCodProd"));
}

// Opens one document by its code, ignoring the dates, ticks and codes on the form. The code is
// used as given, without padding, and finding nothing shows no message.
void TPesquisaOrigemTrocas::PAbreDocumentoOrigem(const QString& CodDocumento)
{
    fechaListas();
    TTrocaBO::TFiltroDocumentosOrigem filtro;
    filtro.Documentos = QStringList{CodDocumento};
    filtro.ExcluirTrocados = false;
    filtro.SemPreVenda = c_.FUsaPafEcf;
    filtro.ConsideraAcrescimo = c_.FParamTrocas() ? c_.FParamTrocas()->GetCONSIDERAACRESCIMO() : true;
    TCondicaoSQL documentos, itens;
    TTrocaBO::getInstancia()->MontaSqlDocumentosOrigem(filtro, documentos, itens);
    abreDocumentos(documentos, itens);
}

void TPesquisaOrigemTrocas::abreDocumentos(const TCondicaoSQL& Documentos, const TCondicaoSQL& Itens)
{
    sqlItens_ = Itens;
    carregando_ = true;
    try {
        pesquisaOrigemCopia(c_.FConexao(), Documentos, c_.cdsCabec);
    } catch (...) {
        // Left set after a failure, the flag would stop the item list from following the cursor
        // until some other step reset it.
        carregando_ = false;
        throw;
    }
    carregando_ = false;
    // The cursor moves made during loading were ignored, so the first document's items are opened
    // here, and an error reaches the caller instead of being shown by the cursor handler.
    PAbreItensDocumento();
}

QString TPesquisaOrigemTrocas::chaveDocumentoAtual() const
{
    TClientDataSet& cab = c_.cdsCabec;
    if (!cab.Active() || cab.IsEmpty())
        return {};
    // The three values are the ones the item query is bound to, giving a key such as
    // 01|55|00001234.
    return cab.FieldByName(QStringLiteral("CODEMPRESA")).AsString() + QLatin1Char('|')
           + cab.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString() + QLatin1Char('|')
           + cab.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
}

void TPesquisaOrigemTrocas::guardaItensAtuais()
{
    if (documentoDosItens_.isEmpty() || !c_.cdsItens.Active())
        return;
    TClientDataSet& itens = c_.cdsItens;
    // Dropping the sort makes the rows read in their stored order. The values are kept by field
    // position, so they fit only while the field list of cdsItens stays the same, and changes made
    // to the rows in memory are kept with them.
    itens.SetIndexFieldNames({});
    std::vector<QVariantList> linhas;
    for (int linha = 0; linha < itens.RecordCount(); ++linha) {
        QVariantList valores;
        for (int campo = 0; campo < itens.FieldCount(); ++campo)
            valores << itens.ValorNaLinha(linha, campo);
        linhas.push_back(valores);
    }
    itensGuardados_.insert(documentoDosItens_, linhas);
}

void TPesquisaOrigemTrocas::PAbreItensDocumento()
{
    const QString chave = chaveDocumentoAtual();
    // The rows already belong to this document, so a repeated call, for instance after a sort,
    // leaves them and their cursor alone.
    if (chave == documentoDosItens_ && c_.cdsItens.Active())
        return;
    // Before a search built the item query the list stays as it is.
    if (sqlItens_.Texto.isEmpty())
        return;
    // Saving comes first because it needs both the old key and the rows still open. The key is
    // then cleared so that, if the reading below fails, leftover rows are not stored later under a
    // document they do not belong to.
    guardaItensAtuais();
    documentoDosItens_.clear();
    if (chave.isEmpty()) {
        c_.cdsItens.Close();
        return;
    }
    const auto guardados = itensGuardados_.constFind(chave);
    // Going from document A to B and back to A takes this branch: A's rows return from memory with
    // any changes they had, without a query.
    if (guardados != itensGuardados_.constEnd()) {
        c_.cdsItens.Close();
        c_.cdsItens.CreateDataSet();
        c_.cdsItens.DisableControls();
        for (const QVariantList& valores : *guardados)
            c_.cdsItens.AppendRecord(valores);
        c_.cdsItens.EnableControls();
        c_.cdsItens.First();
    } else {
        // Working on a copy keeps sqlItens_ free of these values; otherwise three more parameters
        // would pile up with each document read.
        TCondicaoSQL itens = sqlItens_;
        TClientDataSet& cab = c_.cdsCabec;
        itens.Parametros << qMakePair(QStringLiteral("Codempresa"), cab.FieldByName(QStringLiteral("CODEMPRESA")).Value())
                         << qMakePair(QStringLiteral("Tipopedido"), cab.FieldByName(QStringLiteral("TIPOPEDIDO")).Value())
                         << qMakePair(QStringLiteral("Codpedido"), cab.FieldByName(QStringLiteral("CODPEDIDO")).Value());
        pesquisaOrigemCopia(c_.FConexao(), itens, c_.cdsItens);
    }
    documentoDosItens_ = chave;
}

void TPesquisaOrigemTrocas::PLimpaComOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    v.DefinirTexto(QStringLiteral("edtDocto"), {});
    v.DefinirTexto(QStringLiteral("edtNumSerie"), {});
    v.DefinirTexto(QStringLiteral("edtDtIni"), c_.FDataInicial.toString(kPesquisaOrigemFormatoData));
    v.DefinirTexto(QStringLiteral("edtDtFim"), c_.FDataFinal.toString(kPesquisaOrigemFormatoData));
    const int documentos = c_.FParamTrocas() ? c_.FParamTrocas()->GetQtdePadraoDocumentos() : 10;
    v.DefinirTexto(QStringLiteral("edtQtdeDoctos"), QString::number(documentos));
    for (const char* campo : {"vProduto.edCodProd", "vProduto.edMostraProd", "vClienteCompra.edCodCliente",
                              "vClienteCompra.edMostraCliente", "vVendedor.edCodVendedor",
                              "vVendedor.edMostraVendedor"})
        v.DefinirTexto(QLatin1String(campo), {});
    for (const char* tipo : {"chkTipo51", "chkTipo55", "chkTipo56", "chkTipo65"})
        v.DefinirTexto(QLatin1String(tipo), QStringLiteral("N"));
    v.DefinirMenuGrade(QStringLiteral("grdItensDocto"), false);
    fechaListas();
    m_.ItensOrigem().LimparTodos();
    // Where the exchange date can be changed, the final date follows it instead of the FDataFinal
    // value set above.
    if (c_.FAlteraData)
        v.DefinirTexto(QStringLiteral("edtDtFim"), v.Texto(QStringLiteral("edtDtTroca")));
}

void TPesquisaOrigemTrocas::btnLimparComOrigClick()
{
    PLimpaComOrigem();
    IVisaoLancamentoTrocas& v = c_.Visao();
    // A grid that is not open counts as empty. With items already in the exchange the date stays
    // locked, even for a user who may change it.
    const bool semItens = !c_.cdsTrocas.Active() || c_.cdsTrocas.IsEmpty();
    v.Habilitar(QStringLiteral("edtDtTroca"), c_.FAlteraData && semItens);
    v.Focar(QStringLiteral("vProduto.edCodProd"));
    TIniFile(plataforma::pastaPrograma() + QStringLiteral("LancamentoDeTrocas.ini"))
        .EraseSection(QStringLiteral("LancamentoDeTrocas"));
}

TPesquisaOrigemTrocas::TCorItem TPesquisaOrigemTrocas::PCorItemDocto(int Linha) const
{
    TClientDataSet& itens = c_.cdsItens;
    if (!itens.Active() || Linha < 0 || Linha >= itens.RecordCount())
        return TCorItem::Normal;
    const auto valor = [&itens, Linha](const char* Campo) {
        return itens.ValorNaLinha(Linha, itens.FieldByName(QLatin1String(Campo)).Index());
    };
    // The tests run by precedence: a service is decided first, then a spent balance, and a
    // promotional price overrides a partial exchange. An item of 5 with 3 left is TrocaParcial, or
    // PrecoPromocional when its price was promotional; with 0 left it is SemSaldo in both cases.
    if (valor("Tipoprod").toString() == QLatin1String("S"))
        return TCorItem::Servico;
    const double quantidade = valor("Quantidade").toDouble();
    if (quantidade <= 0)
        return TCorItem::SemSaldo;
    TCorItem cor = TCorItem::Normal;
    // The tolerance absorbs rounding in the doubles: 3 against 3.000001 counts as equal, 3 against
    // 2.999 does not.
    if (std::abs(valor("QuantItemPedido").toDouble() - quantidade) > 0.00001)
        cor = TCorItem::TrocaParcial;
    if (valor("Precopromocional").toString() == QLatin1String("S"))
        cor = TCorItem::PrecoPromocional;
    return cor;
}
